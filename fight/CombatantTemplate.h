#pragma once
// The combatant templates: one per resource path of the hero table's combatant list
// (data/combatants.json), player side ("Combatants/Player/<form>") and enemy side
// ("Combatants/Enemy/<form>"). Every combatant is built alike and plays the animator
// controller they all share (data/animators/combatant.json). Templates are authored inactive:
// a combatant registers with its side's controller when the fight activates it.
//
// Layout of a copy: the root (tag and layer "Player" or "Enemy") carries the animator, the
// body's trigger box, the figure, its ghost trail and the combatant's script; its children are
// 0 "Body", 1 "CameraTarget", 2 "Smoke", 3 "Dash" (the dash trail's particles), 4 "Arrow" and
// 5 "NormalAttack" (the attack point).
#include <memory>
#include <string>

#include "core/CharacterState.h"
#include "fight/ClanSkill.h"
#include "platform/core/Template.h"

namespace plat {
class AnimatorController;
}

class CombatantTemplate {
public:
    static constexpr const char* kControllerFile = "animators/combatant.json";
    static constexpr int kPlayerLayer = 8;
    static constexpr int kEnemyLayer = 9;

    // One combatant template.
    static plat::Template make(CharacterState id, ClanSkill side);
    // The shared controller, read on first use (null, with an error, when the file is broken).
    static std::shared_ptr<const plat::AnimatorController> controller();
};
