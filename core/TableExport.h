#pragma once
// Writes the hero and story tables in the form the game reads from data/ (heroes.json,
// story.json; see docs/data-tables.md), so the importers' results can be stored there.
#include <nlohmann/json.hpp>

class Charactor;
class DataStory;

class TableExport {
public:
    static nlohmann::ordered_json heroes(const Charactor& table);
    static nlohmann::ordered_json story(const DataStory& table);
};
