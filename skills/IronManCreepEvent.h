#pragma once
// The IronMan creeps: the creeps' shot, the family's charge and, for skill 2, three blasts, the last knocking back.
#include <span>

#include "skills/BaseCreepSkill.h"

namespace Base::Creeps {

class IronManCreepEvent : public BaseCreepSkill {
public:
    IronManCreepEvent();
    // The clip events this creep answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Creeps
