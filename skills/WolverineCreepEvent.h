#pragma once
// The Wolverine creeps: the creeps' shot, the family's charge and, for skill 2, two slashes, the last knocking back.
#include <span>

#include "skills/BaseCreepSkill.h"

namespace Base::Creeps {

class WolverineCreepEvent : public BaseCreepSkill {
public:
    WolverineCreepEvent();
    // The clip events this creep answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Creeps
