#pragma once
// The HawkEye creeps: the creeps' shot, the family's charge and, for skill 2, one arrow.
#include <span>

#include "skills/BaseCreepSkill.h"

namespace Base::Creeps {

class HawkEyeCreepEvent : public BaseCreepSkill {
public:
    HawkEyeCreepEvent();
    // The clip events this creep answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Creeps
