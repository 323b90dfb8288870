#pragma once
// The map from every combatant (CharacterState) to how its template is made: the skill script
// it carries and that script's base, the template layout (a first form with its awakened form
// beside it, an awakened form, a story opponent), the ratio record, the voice, the camera
// presets of skills 2 and 3, a first form's awakened form and an elite's species. Read from
// data/clips/combatants.json (written by tools/gen_clips.py); a broken file throws, naming the
// file, the entry and the member.
#include <optional>
#include <string>
#include <vector>

#include "core/CharacterRatioState.h"
#include "core/CharacterState.h"
#include "fight/Sex.h"
#include "fight/ViewCameraState.h"
#include "fight/physics/EliteSpecies.h"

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

    // Reads the file (a relative path from the content folder).
    static CombatantMap load(const std::string& path = kFile);
    // The map of the content folder, read once per process.
    static const CombatantMap& current();

    const std::vector<Row>& rows() const { return rows_; }
    // Null for a value that names no combatant.
    const Row* find(CharacterState id) const;

private:
    std::vector<Row> rows_;
};
