#pragma once
// Builds a combatant's objects from the combatant map: the form object with the children its
// base reads (camera target, smoke, dash trail, arrow, attack point, the charge anchors with
// their orb points; an awakened form's aura), its body collider on its side's layer, its
// animator playing its script's clips, and its skill script, set up and referenced. A first
// form is built under a holder, with its awakened form (inactive) beside it.
#include <string>

#include "core/CharacterState.h"
#include "fight/ClanSkill.h"
#include "platform/core/Template.h"
#include "skills/CombatantMap.h"

namespace plat {
class GameObject;
}

namespace Base {

class SkillScript;

class CombatantBuilder {
public:
    // The layers of the combatants' bodies; each side's combo line cast looks for the other's.
    static constexpr int kPlayerLayer = 8;
    static constexpr int kEnemyLayer = 9;
    static constexpr int kOrbPoints = 6;

    static int layerOf(ClanSkill side) { return side == ClanSkill::Player ? kPlayerLayer : kEnemyLayer; }

    // Whether the combatant can be built: it is in the map and its script (and, for a first
    // form, its awakened form's script) is built. The reason goes to *why when it cannot.
    static bool canBuild(CharacterState id, std::string* why = nullptr);
    // Builds the combatant under root (the template's root object); the form object is root
    // itself, or for a first form root's child 0 with the awakened form as child 1.
    static void build(plat::GameObject& root, CharacterState id, ClanSkill side);
    // The combatant's template, authored inactive: the fight activates the copy it plays. A
    // copy of one that cannot be built (canBuild) stays empty and logs why, so that no fight
    // ever puts anything else in its place.
    static plat::Template makeTemplate(CharacterState id, ClanSkill side);
    // Registers the template of every combatant at the combatant table's resource paths;
    // nothing of a combatant is read before its first copy. Returns how many it registered.
    static int registerTemplates();
    // The skill script of a built combatant: the active form's.
    static SkillScript* activeScript(plat::GameObject& root);

    // The children a form's base reads, in its order, and the body (collider, trail, layer, tag).
    static void addLayout(plat::GameObject& form, bool awakened, ClanSkill side);
    // Fills a script's template-set fields from its map row and its references from the layout.
    static void setUp(SkillScript& script, const CombatantMap::Row& row, ClanSkill side);

private:
    static SkillScript* buildForm(plat::GameObject& form, const CombatantMap::Row& row, ClanSkill side);
};

}  // namespace Base
