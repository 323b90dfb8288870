#include "core/ConvertJsonToTables.h"

#include <filesystem>
#include <optional>
#include <type_traits>

#include "core/Charactor.h"
#include "core/DataStory.h"
#include "core/GameTables.h"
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

// One member of a record file: its name and how it is read into a record of type R. A file's
// records are read by its list of columns, in order.
template <class R>
struct Column {
    const char* name;
    void (*read)(const Member&, const char*, R&);
};

template <auto F, class R>
void combatant(const Member& m, const char* name, R& r) {
    const auto state = static_cast<CharacterState>(m.whole(name));
    if (!isCharacterState(state)) m.fail(name, std::to_string(static_cast<int>(state)) + " is no combatant");
    r.*F = state;
}
template <auto F, class R>
void text(const Member& m, const char* name, R& r) {
    r.*F = m.text(name);
}
template <auto F, class R>
void number(const Member& m, const char* name, R& r) {
    r.*F = static_cast<float>(m.number(name));
}
template <auto F, class R>
void whole(const Member& m, const char* name, R& r) {
    r.*F = m.whole(name);
}
// A count kept as a float field.
template <auto F, class R>
void count(const Member& m, const char* name, R& r) {
    r.*F = static_cast<float>(m.whole(name));
}
template <auto F, class R>
void flag(const Member& m, const char* name, R& r) {
    r.*F = m.flag(name);
}
// An enumeration written as its number, low..high.
template <auto F, int Low, int High, class R>
void choice(const Member& m, const char* name, R& r) {
    r.*F = static_cast<std::remove_cvref_t<decltype(r.*F)>>(m.within(name, Low, High));
}
// A hero's price, or its number of ads or spins: a whole number of 0..GameTables::kMaxReward,
// as the game's own reader of the hero table requires.
template <auto F, class R>
void price(const Member& m, const char* name, R& r) {
    const int v = m.whole(name);
    if (v < 0 || v > GameTables::kMaxReward)
        m.fail(name, "the price " + std::to_string(v) + " is outside 0.." + std::to_string(GameTables::kMaxReward));
    r.*F = static_cast<float>(v);
}

using Hero = IndexInformation;
constexpr Column<Hero> kHeroColumns[] = {
    {"nameCharacter", combatant<&Hero::id>},
    {"strName", text<&Hero::name>},
    {"atk", number<&Hero::atk>},
    {"crit", number<&Hero::criticalPercent>},
    {"maxHp", number<&Hero::maxHp>},
    {"maxPower", number<&Hero::maxMp>},
    {"isTrialAds", flag<&Hero::isTrialAds>},
    {"tranformState", choice<&Hero::tranformState, 0, 2>},
    {"unlockType", choice<&Hero::unlockType, 0, 8>},
    {"numberWatchedAds", count<&Hero::numberWatchedAds>},
    {"numberUsedSpin", count<&Hero::numberUsedSpin>},
    {"isUsedTrial", flag<&Hero::isUsedTrial>},
    {"valueUnlock", price<&Hero::valueUnlock>},
};

using Level = StoryEmpty;
constexpr Column<Level> kLevelColumns[] = {
    {"nameCharacter", combatant<&Level::nameCharacter>},
    {"strName", text<&Level::strName>},
    {"atk", number<&Level::atk>},
    {"crit", number<&Level::crit>},
    {"maxHp", number<&Level::maxHp>},
    {"maxPower", number<&Level::maxMP>},
    {"modeNPC", choice<&Level::modeNPC, 0, 4>},
    {"rewardGoldStory", whole<&Level::rewardGoldStory>},
    {"rewardGemsStory", whole<&Level::rewardGemsStory>},
    {"rewardGoldStorySecond", whole<&Level::rewardGoldStorySecond>},
    {"rewardGemsStorySecond", whole<&Level::rewardGemsStorySecond>},
};

// The records of the file at path by its columns; nothing when the file is missing. Throws
// DataError naming the entry and member of the first fault.
template <class R, size_t N>
std::optional<std::vector<R>> readRecords(const std::string& path, const Column<R> (&columns)[N]) {
    std::optional<ordered_json> list = readArray(path);
    if (!list) return std::nullopt;
    std::vector<R> records;
    records.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        Member m((*list)[i], path, i);
        R r;
        for (const Column<R>& c : columns) c.read(m, c.name, r);
        records.push_back(std::move(r));
    }
    return records;
}

bool report(std::string* why, const std::exception& e) {
    if (why) *why = e.what();
    return false;
}

}  // namespace

bool ConvertJsonToTables::readHeroes(const std::string& folder, bool& found, std::string* why) {
    // Each read starts afresh, so records of an earlier run never slip into the table.
    newDatas.clear();
    try {
        std::optional<std::vector<IndexInformation>> read = readRecords(folder + jsonFilePath, kHeroColumns);
        found = read.has_value();
        if (read) newDatas = std::move(*read);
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
    try {
        std::optional<std::vector<StoryEmpty>> rows = readRecords(folder + jsonFilePathSotry, kLevelColumns);
        if (rows && dataStory) dataStory->storyEmpties = std::move(*rows);
        return true;
    } catch (const std::exception& e) {
        return report(why, e);
    }
}
