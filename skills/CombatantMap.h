#pragma once
// The map from every combatant (CharacterState) to how its template is made: the skill script
// it carries and that script's base, the template layout (a first form with its awakened form
// beside it, an awakened form, a story opponent), the ratio record, the voice, the camera
// presets of skills 2 and 3, a first form's awakened form and an elite's species. Read from
// data/clips/combatants.json (written by tools/gen_clips.py); a broken file throws, naming the
// file, the entry and the member.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CharacterRatioState.h"
#include "core/CharacterState.h"
#include "fight/Sex.h"
#include "fight/ViewCameraState.h"
#include "fight/physics/EliteSpecies.h"
#include "platform/data/TableFile.h"

class CombatantMap {
public:
    static constexpr const char* kFile = "clips/combatants.json";

    enum class Layout { FirstForm, AwakenedForm, Creep };

    struct Row {
        CharacterState id = CharacterState::None;
        std::string script;
        std::string base;
        Layout layout = Layout::Creep;
        CharacterRatioState ratio = CharacterRatioState::CharacterNormal;
        Sex sex = Sex::Male;
        Base::ViewCameraState zoomSkill2 = Base::ViewCameraState::Normal;
        Base::ViewCameraState zoomSkill3 = Base::ViewCameraState::Normal;
        std::optional<CharacterState> awake;
        std::optional<Base::Creeps::EliteSpecies> eliteSpecies;
    };

    // Reads and converts the whole file (a relative path from the content folder).
    static CombatantMap load(const std::string& path = kFile);
    // The map of the content folder, read once per process; each row is converted when first
    // asked for (a fight asks for its combatants), every row by rows().
    static const CombatantMap& current();

    // Every row, in the file's order.
    const std::vector<Row>& rows() const;
    // Null for a value that names no combatant.
    const Row* find(CharacterState id) const;

private:
    static constexpr size_t kNoEntry = static_cast<size_t>(-1);

    // Reads the file and indexes its entries by id (a repeated id throws); converts no row.
    static CombatantMap open(const std::string& path);
    static Row readRow(const plat::TableEntry& entry);
    const Row& entryRow(size_t entry) const;

    std::shared_ptr<const plat::TableFile> table_;
    std::vector<plat::TableEntry> entries_;
    std::vector<size_t> entryOf_;                          // by CharacterState value: the entry of that id, or kNoEntry
    mutable std::vector<std::unique_ptr<Row>> converted_;  // by entry, as each is first asked for
    mutable std::vector<Row> rows_;                        // every row, once rows() is asked
};
