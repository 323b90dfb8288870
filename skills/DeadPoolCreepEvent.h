#pragma once
// The DeadPool creeps: the creeps' shot, the family's charge and, for skill 2, two shots, the last knocking back.
#include <span>

#include "skills/BaseCreepSkill.h"

namespace Base::Creeps {

class DeadPoolCreepEvent : public BaseCreepSkill {
public:
    DeadPoolCreepEvent();
    // The clip events this creep answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Creeps
