#pragma once
// The Wolverine elites: the creeps' shot, two slashes for skill 2 and five for skill 3.
#include <span>

#include "skills/BaseCreepSkill.h"

namespace Base::Creeps {

class WolverineEliteEvent : public BaseCreepSkill {
public:
    WolverineEliteEvent();
    // The clip events this elite answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Creeps
