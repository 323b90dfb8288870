#pragma once
// The IronMan elites: the creeps' shot, the creeps' three blasts for skill 2, an aimed beam and its strike for skill 3.
#include <span>

#include "skills/BaseCreepSkill.h"

namespace Base::Creeps {

class IronManEliteEvent : public BaseCreepSkill {
public:
    IronManEliteEvent();
    // The clip events this elite answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Creeps
