#pragma once
// The DeadPool elites: the creeps' shot, one shot for skill 2 and three blows for skill 3.
#include <span>

#include "skills/BaseCreepSkill.h"

namespace Base::Creeps {

class DeadPoolEliteEvent : public BaseCreepSkill {
public:
    DeadPoolEliteEvent();
    // The clip events this elite answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Creeps
