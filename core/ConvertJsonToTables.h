#pragma once
// Authoring importer of the hero and story tables from JSON files (enumerations as numbers):
//   hero file:  [ {"nameCharacter": 13, "strName": "...", "atk": 62, "crit": 10, "maxHp": 430,
//                  "maxPower": 460, "isTrialAds": false, "tranformState": 1, "unlockType": 0,
//                  "numberWatchedAds": 0, "numberUsedSpin": 0, "isUsedTrial": false,
//                  "valueUnlock": 0}, ... ]
//   story file: [ {"nameCharacter": 200, "strName": "...", "atk": 30, "crit": 3, "maxHp": 220,
//                  "maxPower": 330, "modeNPC": 0, "rewardGoldStory": 100, "rewardGemsStory": 0,
//                  "rewardGoldStorySecond": 33, "rewardGemsStorySecond": 0}, ... ]
// A member that is absent reads as 0, false or empty text; valueUnlock is a whole number of
// 0..1000000, the rule of the game's own hero table. A missing file changes nothing; a
// file that is not such an array, or holds a value no table knows, changes nothing either and
// is reported.
#include <string>
#include <vector>

#include "core/IndexInformation.h"
#include "core/StoryEmpty.h"

class Charactor;
class DataStory;

class ConvertJsonToTables {
public:
    std::string jsonFilePath = "/StreamingAssets/NewCharacter.json";
    std::string jsonFilePathSotry = "/StreamingAssets/DataStory.json";
    Charactor* charactor = nullptr;
    DataStory* dataStory = nullptr;
    std::vector<IndexInformation> newDatas;  // the records of the last read

    // The hero table's records take their unlock type from the file's record of the same id;
    // heroes the file lacks keep theirs.
    bool UpdateUnlockTypeCharacter(const std::string& folder, std::string* why = nullptr);
    // The file's records become the hero table.
    bool InitCharacter(const std::string& folder, std::string* why = nullptr);
    // The file's levels become the story table.
    bool InitDataStory(const std::string& folder, std::string* why = nullptr);

private:
    // Reads the hero file into newDatas (emptied first); false on a broken file.
    bool readHeroes(const std::string& folder, bool& found, std::string* why);
};
