#pragma once
// The HawkEye elites: the creeps' shot, one arrow for skill 2 and a volley of ten for skill 3.
#include <span>

#include "skills/BaseCreepSkill.h"

namespace Base::Creeps {

class HawkEyeEliteEvent : public BaseCreepSkill {
public:
    HawkEyeEliteEvent();
    // The clip events this elite answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Creeps
