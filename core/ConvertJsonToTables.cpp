#include "core/ConvertJsonToTables.h"

#include <filesystem>
#include <optional>

#include "core/Charactor.h"
#include "core/DataStory.h"
#include "platform/data/DataError.h"
#include "platform/data/Json.h"

namespace {

using plat::ordered_json;

// Reads the members of one object, naming the entry and member of the first fault.
class Member {
public:
    Member(const ordered_json& o, std::string file, size_t index)
        : o_(o), file_(std::move(file)), entry_("entry " + std::to_string(index)) {}

    double number(const char* name) const {
        auto it = o_.find(name);
        if (it == o_.end()) return 0;
        if (!it->is_number()) fail(name, "is not a number");
        return it->get<double>();
    }
    int whole(const char* name) const {
        auto it = o_.find(name);
        if (it == o_.end()) return 0;
        if (!it->is_number_integer()) fail(name, "is not a whole number");
        return it->get<int>();
    }
    bool flag(const char* name) const {
        auto it = o_.find(name);
        if (it == o_.end()) return false;
        if (!it->is_boolean()) fail(name, "is not true or false");
        return it->get<bool>();
    }
    std::string text(const char* name) const {
        auto it = o_.find(name);
        if (it == o_.end()) return {};
        if (!it->is_string()) fail(name, "is not text");
        return it->get<std::string>();
    }
    int within(const char* name, int low, int high) const {
        const int v = whole(name);
        if (v < low || v > high) fail(name, std::to_string(v) + " is not a known value");
        return v;
    }
    [[noreturn]] void fail(const char* name, const std::string& what) const {
        throw plat::DataError(file_, entry_, name, what);
    }

private:
    const ordered_json& o_;
    std::string file_;
    std::string entry_;
};

// The file's array, or nothing when the file is missing; throws DataError when it is broken.
std::optional<ordered_json> readArray(const std::string& path) {
    if (!std::filesystem::exists(path)) return std::nullopt;
    ordered_json root = plat::Json::readFile(path);
    if (!root.is_array()) throw plat::DataError(path, "", "", "expected an array of records");
    for (size_t i = 0; i < root.size(); ++i)
        if (!root[i].is_object()) throw plat::DataError(path, "entry " + std::to_string(i), "", "not an object");
    return root;
}

CharacterState stateOf(const Member& m) {
    const auto state = static_cast<CharacterState>(m.whole("nameCharacter"));
    if (!isCharacterState(state)) m.fail("nameCharacter", std::to_string(static_cast<int>(state)) + " is no combatant");
    return state;
}

bool report(std::string* why, const std::exception& e) {
    if (why) *why = e.what();
    return false;
}

}  // namespace

bool ConvertJsonToTables::readHeroes(const std::string& folder, bool& found, std::string* why) {
    const std::string path = folder + jsonFilePath;
    // Each read starts afresh, so records of an earlier run never slip into the table.
    newDatas.clear();
    try {
        std::optional<ordered_json> list = readArray(path);
        found = list.has_value();
        if (!list) return true;
        std::vector<IndexInformation> read;
        for (size_t i = 0; i < list->size(); ++i) {
            Member m((*list)[i], path, i);
            IndexInformation r;
            r.id = stateOf(m);
            r.name = m.text("strName");
            r.atk = static_cast<float>(m.number("atk"));
            r.criticalPercent = static_cast<float>(m.number("crit"));
            r.maxHp = static_cast<float>(m.number("maxHp"));
            r.maxMp = static_cast<float>(m.number("maxPower"));
            r.isTrialAds = m.flag("isTrialAds");
            r.tranformState = static_cast<TranformState>(m.within("tranformState", 0, 2));
            r.unlockType = static_cast<UnlockType>(m.within("unlockType", 0, 8));
            r.numberWatchedAds = static_cast<float>(m.whole("numberWatchedAds"));
            r.numberUsedSpin = static_cast<float>(m.whole("numberUsedSpin"));
            r.isUsedTrial = m.flag("isUsedTrial");
            r.valueUnlock = static_cast<float>(m.number("valueUnlock"));
            read.push_back(std::move(r));
        }
        newDatas = std::move(read);
        return true;
    } catch (const std::exception& e) {
        return report(why, e);
    }
}

bool ConvertJsonToTables::UpdateUnlockTypeCharacter(const std::string& folder, std::string* why) {
    bool found = false;
    if (!readHeroes(folder, found, why)) return false;
    if (!found || !charactor) return true;
    for (IndexInformation& record : charactor->indexInformation)
        for (const IndexInformation& read : newDatas)
            if (read.id == record.id) {
                record.unlockType = read.unlockType;
                break;
            }
    return true;
}

bool ConvertJsonToTables::InitCharacter(const std::string& folder, std::string* why) {
    bool found = false;
    if (!readHeroes(folder, found, why)) return false;
    if (found && charactor) charactor->indexInformation = newDatas;
    return true;
}

bool ConvertJsonToTables::InitDataStory(const std::string& folder, std::string* why) {
    const std::string path = folder + jsonFilePathSotry;
    try {
        std::optional<ordered_json> list = readArray(path);
        if (!list || !dataStory) return true;
        std::vector<StoryEmpty> rows;
        for (size_t i = 0; i < list->size(); ++i) {
            Member m((*list)[i], path, i);
            StoryEmpty r;
            r.nameCharacter = stateOf(m);
            r.strName = m.text("strName");
            r.atk = static_cast<float>(m.number("atk"));
            r.crit = static_cast<float>(m.number("crit"));
            r.maxHp = static_cast<float>(m.number("maxHp"));
            r.maxMP = static_cast<float>(m.number("maxPower"));
            r.modeNPC = static_cast<DataUtils::ModeNpc>(m.within("modeNPC", 0, 4));
            r.rewardGoldStory = m.whole("rewardGoldStory");
            r.rewardGemsStory = m.whole("rewardGemsStory");
            r.rewardGoldStorySecond = m.whole("rewardGoldStorySecond");
            r.rewardGemsStorySecond = m.whole("rewardGemsStorySecond");
            rows.push_back(std::move(r));
        }
        dataStory->storyEmpties = std::move(rows);
        return true;
    } catch (const std::exception& e) {
        return report(why, e);
    }
}
