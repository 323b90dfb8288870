/*
 * Imports story levels from separated text and exports the story table as JSON. readData splits
 * the file into lines and fields, and parseRow turns each non-blank line into a level held in
 * storyEmpties. AddToStory copies those levels to the table behind dataStory, which
 * ConvertDataStotyToJson writes out. Reading and adding both append, so repeating either one
 * duplicates rows.
 */
#include "core/CSVReader.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "core/DataStory.h"
#include "platform/app/Log.h"
#include "platform/data/AtomicFile.h"
#include "platform/data/Json.h"

namespace {

// Dropping '\r' as well keeps the last field of a line usable when the file has Windows line
// endings.
std::string trim(const std::string& s) {
    const char* space = " \t\r\n";
    const size_t a = s.find_first_not_of(space);
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(space);
    return s.substr(a, b - a + 1);
}

// The parse must use up the whole trimmed text: "12" passes, while "12.5", "+5", an empty field
// and a number too large for int fail. On failure out may already be changed ("12x" leaves 12),
// and i must be a valid index.
bool whole(const std::vector<std::string>& fields, size_t i, int& out, std::string* why) {
    const std::string text = trim(fields[i]);
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    if (ec == std::errc() && ptr == end && !text.empty()) return true;
    if (why) *why = "field " + std::to_string(i) + " \"" + text + "\" is not a whole number";
    return false;
}

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Empty parts are kept so that later fields hold their positions: "a,,b" gives three parts, and
// empty text gives one empty part.
std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> parts;
    size_t from = 0;
    while (true) {
        const size_t at = text.find(by, from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return parts;
}

}  // namespace

bool CSVReader::parseRow(const std::vector<std::string>& fields, StoryEmpty& out, std::string* why) {
    // The highest index read below is 11, so this test guards every access to fields.
    if (fields.size() < 12) {
        if (why) *why = std::to_string(fields.size()) + " fields; a row needs 12";
        return false;
    }
    // The level is built aside, so a row that fails leaves out untouched.
    StoryEmpty row;
    int atk = 0, hp = 0, mp = 0, crit = 0;
    row.strName = fields[1];
    // The chain stops at the first bad field, so why names that one and is not overwritten by a
    // later fault.
    if (!whole(fields, 2, atk, why) || !whole(fields, 3, hp, why) || !whole(fields, 4, mp, why) ||
        !whole(fields, 5, crit, why) || !whole(fields, 7, row.rewardGoldStory, why) ||
        !whole(fields, 8, row.rewardGemsStory, why) || !whole(fields, 10, row.rewardGoldStorySecond, why) ||
        !whole(fields, 11, row.rewardGemsStorySecond, why))
        return false;
    row.atk = static_cast<float>(atk);
    row.maxHp = static_cast<float>(hp);
    row.maxMP = static_cast<float>(mp);
    row.crit = static_cast<float>(crit);
    const std::string level = lower(trim(fields[6]));
    if (level == "easy")
        row.modeNPC = DataUtils::ModeNpc::Easy;
    else if (level == "normal")
        row.modeNPC = DataUtils::ModeNpc::Medium;
    else if (level == "hard")
        row.modeNPC = DataUtils::ModeNpc::Hard;
    else if (level == "extreme")
        row.modeNPC = DataUtils::ModeNpc::Extreme;
    else
        row.modeNPC = DataUtils::ModeNpc::Easy;
    out = std::move(row);
    return true;
}

bool CSVReader::readData(const std::string& folder, std::string* why) {
    const std::string path = folder + jsonFilePathSotry;
    if (!std::filesystem::exists(path)) return true;
    std::string text, error;
    if (!plat::AtomicFile::read(path, text, &error)) {
        if (why) *why = path + ": " + error;
        return false;
    }
    // Rows wait here until the whole file has parsed: a fault in the third row also discards the
    // first two.
    std::vector<StoryEmpty> rows;
    int line = 0;
    for (const std::string& raw : split(text, lineSeperater)) {
        // Counted before blank lines are skipped, so the number reported matches the line in the
        // file.
        ++line;
        if (trim(raw).empty()) continue;
        StoryEmpty row;
        std::string problem;
        if (!parseRow(split(raw, fieldSeperator), row, &problem)) {
            if (why) *why = path + ": line " + std::to_string(line) + ": " + problem;
            return false;
        }
        rows.push_back(std::move(row));
    }
    for (StoryEmpty& r : rows) storyEmpties.push_back(std::move(r));
    return true;
}

void CSVReader::AddToStory(int start) {
    if (!dataStory) return;
    // A negative start counts as 0, and one past the end adds nothing. With three rows, start 2
    // copies only the last.
    for (size_t i = static_cast<size_t>(std::max(start, 0)); i < storyEmpties.size(); ++i)
        dataStory->storyEmpties.push_back(storyEmpties[i]);
}

bool CSVReader::ConvertDataStotyToJson(const std::string& folder) const {
    if (!dataStory) return false;
    // The ordered type writes members in the order they are set below.
    plat::ordered_json list = plat::ordered_json::array();
    for (const StoryEmpty& r : dataStory->storyEmpties) {
        plat::ordered_json o;
        // Enumerations go out as numbers, so renumbering one changes what an exported file means.
        o["nameCharacter"] = static_cast<int>(r.nameCharacter);
        o["awaken"] = r.awaken;
        o["strName"] = r.strName;
        o["atk"] = r.atk;
        o["maxHp"] = r.maxHp;
        o["maxMP"] = r.maxMP;
        o["crit"] = r.crit;
        o["modeNPC"] = static_cast<int>(r.modeNPC);
        o["rewardGoldStory"] = r.rewardGoldStory;
        o["rewardGemsStory"] = r.rewardGemsStory;
        o["rewardGoldStorySecond"] = r.rewardGoldStorySecond;
        o["rewardGemsStorySecond"] = r.rewardGemsStorySecond;
        o["sttStoryTelling"] = r.sttStoryTelling;
        list.push_back(std::move(o));
    }
    const std::string dir = folder + "/StreamingAssets";
    std::error_code ec;
    // The error_code form does not throw for a folder that cannot be made; the result returned
    // comes from the write below.
    std::filesystem::create_directories(dir, ec);
    return plat::Json::writeFile(dir + "/jsondata.txt", list);
}
