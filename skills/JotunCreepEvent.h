#pragma once
// The Jotun creeps: the creeps' shot, the family's charge and, for skill 2, a single heavy blow.
#include <span>

#include "skills/BaseCreepSkill.h"

namespace Base::Creeps {

class JotunCreepEvent : public BaseCreepSkill {
public:
    JotunCreepEvent();
    // The clip events this creep answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Creeps
