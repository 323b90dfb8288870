#pragma once
// The first boss of chapter 12: its own shot, two blows for skill 2 and five for skill 3.
#include <span>

#include "skills/BaseCreepSkill.h"

namespace Base::Creeps {

class Cam12Boss1Event : public BaseCreepSkill {
public:
    Cam12Boss1Event();
    // The clip events this boss answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Creeps
