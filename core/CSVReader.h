#pragma once
// Authoring importer of the story table from a comma-separated file: one row per level, no
// header; fields 1 name, 2 attack, 3 hit points, 4 mana, 5 critical chance, 6 difficulty
// ("Easy", "Normal", "Hard" or "Extreme", any case; anything else is Easy), 7 and 8 first-clear
// coins and gems, 10 and 11 replay coins and gems (0 and 9 are not read). The opponent, the
// awakening and the dialogue are not in the file.
#include <string>
#include <vector>

#include "core/StoryEmpty.h"

class DataStory;

class CSVReader {
public:
    int levelStart = 144;
    DataStory* dataStory = nullptr;
    std::string jsonFilePathSotry = "/StreamingAssets/DataStoryNew.csv";
    char lineSeperater = '\n';
    char fieldSeperator = ',';
    std::vector<StoryEmpty> storyEmpties;

    // Reads folder + jsonFilePathSotry and appends its rows to storyEmpties. A missing file
    // changes nothing (true). A row with fewer than 12 fields or a number that is not whole
    // stops the import: nothing is appended, false, and *why names the line and the field.
    bool readData(const std::string& folder, std::string* why = nullptr);
    // Appends storyEmpties from position start to the end to the story table.
    void AddToStory(int start);
    // Writes the story table as a JSON array, one object per row named as the record's fields,
    // to folder + "/StreamingAssets/jsondata.txt"; false when there is no table or the write fails.
    bool ConvertDataStotyToJson(const std::string& folder) const;

    // One row's twelve or more fields as a level (what readData does per row).
    static bool parseRow(const std::vector<std::string>& fields, StoryEmpty& out, std::string* why);
};
