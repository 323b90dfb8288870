#pragma once
// The second boss of chapter 12: its own shot, two blows for skill 2 and a strike at the opponent's feet for skill 3.
#include <span>

#include "skills/BaseCreepSkill.h"

namespace Base::Creeps {

class Cam12Boss2Event : public BaseCreepSkill {
public:
    Cam12Boss2Event();
    // The clip events this boss answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Creeps
