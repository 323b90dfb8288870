#pragma once
// The BlackPanther creeps: the creeps' shot, the family's charge and, for skill 2, a single heavy blow.
#include <span>

#include "skills/BaseCreepSkill.h"

namespace Base::Creeps {

class BlackPantherCreepEvent : public BaseCreepSkill {
public:
    BlackPantherCreepEvent();
    // The clip events this creep answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Creeps
