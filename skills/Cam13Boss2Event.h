#pragma once
// The second boss of chapter 13: its own shot, one bolt for skill 2, an object dropped onto the opponent and two blows
// for skill 3.
#include <span>

#include "skills/BaseCreepSkill.h"

namespace Base::Creeps {

class Cam13Boss2Event : public BaseCreepSkill {
public:
    Cam13Boss2Event();
    // The clip events this boss answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Creeps
