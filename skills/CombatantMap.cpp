#include "skills/CombatantMap.h"

#include <filesystem>
#include <memory>

#include "platform/app/Application.h"
#include "platform/app/Statics.h"
#include "platform/data/TableFile.h"

namespace {

template <class E, size_t N>
E parseName(const plat::TableEntry& e, const char* member, const std::pair<const char*, E> (&names)[N]) {
    const std::string text = e.get<std::string>(member);
    for (const auto& [name, value] : names)
        if (text == name) return value;
    e.fail(member, "unknown value \"" + text + "\"");
}

constexpr std::pair<const char*, CombatantMap::Layout> kLayouts[] = {
    {"FirstForm", CombatantMap::Layout::FirstForm},
    {"AwakenedForm", CombatantMap::Layout::AwakenedForm},
    {"Creep", CombatantMap::Layout::Creep},
};
constexpr std::pair<const char*, Sex> kSexes[] = {{"Male", Sex::Male}, {"Female", Sex::Female}};
constexpr std::pair<const char*, Base::ViewCameraState> kViews[] = {
    {"Near", Base::ViewCameraState::Near},
    {"Normal", Base::ViewCameraState::Normal},
    {"Far", Base::ViewCameraState::Far},
};
constexpr std::pair<const char*, Base::Creeps::EliteSpecies> kSpecies[] = {
    {"Elite1", Base::Creeps::EliteSpecies::Elite1},
    {"Elite2", Base::Creeps::EliteSpecies::Elite2},
    {"Elite3", Base::Creeps::EliteSpecies::Elite3},
    {"Elite4", Base::Creeps::EliteSpecies::Elite4},
};

CharacterState parseState(const plat::TableEntry& e, const char* member) {
    const std::string text = e.get<std::string>(member);
    if (auto state = parseCharacterState(text)) return *state;
    e.fail(member, "unknown CharacterState \"" + text + "\"");
}

plat::ProcessStatic<std::shared_ptr<const CombatantMap>> gCurrent{};

}  // namespace

CombatantMap CombatantMap::load(const std::string& path) {
    std::filesystem::path file(path);
    if (file.is_relative()) file = std::filesystem::path(plat::Application::contentPath()) / file;
    plat::TableFile table = plat::TableFile::load(file.string());
    CombatantMap map;
    for (const plat::TableEntry& e : table.entries("combatants")) {
        Row row;
        row.id = parseState(e, "id");
        if (map.find(row.id)) e.fail("id", "repeats an earlier entry");
        row.script = e.get<std::string>("script");
        row.base = e.get<std::string>("base");
        row.layout = parseName(e, "layout", kLayouts);
        const std::string ratio = e.get<std::string>("ratio");
        if (auto r = parseCharacterRatioState(ratio))
            row.ratio = *r;
        else
            e.fail("ratio", "unknown CharacterRatioState \"" + ratio + "\"");
        row.sex = parseName(e, "sex", kSexes);
        row.zoomSkill2 = parseName(e, "zoomSkill2", kViews);
        row.zoomSkill3 = parseName(e, "zoomSkill3", kViews);
        if (e.has("awake")) row.awake = parseState(e, "awake");
        if (e.has("eliteSpecies")) row.eliteSpecies = parseName(e, "eliteSpecies", kSpecies);
        if (row.layout == Layout::FirstForm && !row.awake) e.fail("awake", "a first form names its awakened form");
        map.rows_.push_back(std::move(row));
    }
    return map;
}

const CombatantMap& CombatantMap::current() {
    if (!gCurrent.get()) gCurrent = std::make_shared<const CombatantMap>(load());
    return *gCurrent.get();
}

const CombatantMap::Row* CombatantMap::find(CharacterState id) const {
    for (const Row& row : rows_)
        if (row.id == id) return &row;
    return nullptr;
}
