/*
 * Reads the combatant file into an index first and into rows later. Opening parses just the ids,
 * which fill a table from CharacterState value to entry number; a lookup goes through that table
 * and converts the entry on its first use. Converted rows are cached in mutable members, so even a
 * const map is written to when it is asked for something new. Loading converts every row at once,
 * which brings a bad member to light immediately instead of at its first lookup.
 */
#include "skills/CombatantMap.h"

#include <filesystem>
#include <memory>

#include "platform/app/Application.h"
#include "platform/app/Statics.h"
#include "platform/data/TableFile.h"

namespace {

// Matches the whole text, case included, against the table of names; a text that matches none
// fails on the entry and names the member.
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

CombatantMap::Row CombatantMap::readRow(const plat::TableEntry& e) {
    Row row;
    row.id = parseState(e, "id");
    row.script = e.get<std::string>("script");
    row.base = e.get<std::string>("base");
    row.layout = parseName(e, "layout", kLayouts);
    const std::string ratio = e.get<std::string>("ratio");
    // Fails here instead of keeping the default ratio, so a misspelt name cannot pass as
    // CharacterNormal.
    if (auto r = parseCharacterRatioState(ratio))
        row.ratio = *r;
    else
        e.fail("ratio", "unknown CharacterRatioState \"" + ratio + "\"");
    row.sex = parseName(e, "sex", kSexes);
    row.zoomSkill2 = parseName(e, "zoomSkill2", kViews);
    row.zoomSkill3 = parseName(e, "zoomSkill3", kViews);
    // Optional for the other layouts, where it is still parsed if present; the check after the
    // species makes it compulsory for a first form.
    if (e.has("awake")) row.awake = parseState(e, "awake");
    if (e.has("eliteSpecies")) row.eliteSpecies = parseName(e, "eliteSpecies", kSpecies);
    if (row.layout == Layout::FirstForm && !row.awake) e.fail("awake", "a first form names its awakened form");
    return row;
}

CombatantMap CombatantMap::open(const std::string& path) {
    std::filesystem::path file(path);
    if (file.is_relative()) file = std::filesystem::path(plat::Application::contentPath()) / file;
    CombatantMap map;
    map.table_ = std::make_shared<plat::TableFile>(plat::TableFile::load(file.string()));
    map.entries_ = map.table_->entries("combatants");
    for (size_t i = 0; i < map.entries_.size(); ++i) {
        const plat::TableEntry& e = map.entries_[i];
        const auto slot = static_cast<size_t>(parseState(e, "id"));
        // New slots are filled with kNoEntry, so gaps between ids read as absent. Ids 3 and 5 in
        // entries 0 and 1 give six slots: 0 at slot 3, 1 at slot 5 and kNoEntry elsewhere.
        if (map.entryOf_.size() <= slot) map.entryOf_.resize(slot + 1, kNoEntry);
        if (map.entryOf_[slot] != kNoEntry) e.fail("id", "repeats an earlier entry");
        map.entryOf_[slot] = i;
    }
    // One empty place per entry; entryRow indexes this without a bounds check.
    map.converted_.resize(map.entries_.size());
    return map;
}

CombatantMap CombatantMap::load(const std::string& path) {
    CombatantMap map = open(path);
    map.rows();
    return map;
}

const CombatantMap& CombatantMap::current() {
    if (!gCurrent.get()) gCurrent = std::make_shared<const CombatantMap>(open(kFile));
    return *gCurrent.get();
}

const CombatantMap::Row& CombatantMap::entryRow(size_t entry) const {
    // Each row has its own allocation, so a pointer handed out by find stays valid while other
    // rows are converted. CombatantBuilder::build relies on this when it holds a first form's row
    // and looks up the awakened one. If readRow throws, the place stays empty and the next call
    // tries again.
    std::unique_ptr<Row>& slot = converted_[entry];
    if (!slot) slot = std::make_unique<Row>(readRow(entries_[entry]));
    return *slot;
}

const std::vector<CombatantMap::Row>& CombatantMap::rows() const {
    if (rows_.size() != entries_.size()) {
        // Filled aside and moved in when complete, so a row that throws leaves rows_ empty, not
        // half full. These are copies: the addresses differ from those find returns.
        std::vector<Row> all;
        all.reserve(entries_.size());
        for (size_t i = 0; i < entries_.size(); ++i) all.push_back(entryRow(i));
        rows_ = std::move(all);
    }
    return rows_;
}

const CombatantMap::Row* CombatantMap::find(CharacterState id) const {
    const auto slot = static_cast<size_t>(id);
    // The size test comes first because the index ends at the highest id in the file; a larger
    // value is simply no combatant.
    if (slot >= entryOf_.size() || entryOf_[slot] == kNoEntry) return nullptr;
    return &entryRow(entryOf_[slot]);
}
