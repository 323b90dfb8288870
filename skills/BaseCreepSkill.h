#pragma once
// The base of the story opponents' scripts (creeps, elites, bosses): the first-form base fixed
// to the enemy side and without awakening. Its stats come from the story row in a story fight;
// it takes no boost and no team-fight factor, charges with the creeps' aura, blocks with the
// shield at its own position and sounds its combo only when a hit lands.
#include "skills/SkillScript.h"

namespace Base::Creeps {

class BaseCreepSkill : public SkillScript {
protected:
    BaseCreepSkill(std::span<const SkillHandler> handlers, PoolFinder lookup) : SkillScript(handlers, lookup, true) {}

    void onEnable() override;
    void onStart() override { HideArrowOnEnemySide(); }
};

}  // namespace Base::Creeps
