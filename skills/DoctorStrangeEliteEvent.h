#pragma once
// The DoctorStrange elites: the creeps' shot, the creeps' bolt for skill 2, an aimed sigil and two blasts for skill 3.
#include <span>

#include "skills/BaseCreepSkill.h"

namespace Base::Creeps {

class DoctorStrangeEliteEvent : public BaseCreepSkill {
public:
    DoctorStrangeEliteEvent();
    // The clip events this elite answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Creeps
