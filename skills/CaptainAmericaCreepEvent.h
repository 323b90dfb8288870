#pragma once
// The CaptainAmerica creeps: the creeps' shot, the family's charge and, for skill 2, five blows, the last knocking
// back.
#include <span>

#include "skills/BaseCreepSkill.h"

namespace Base::Creeps {

class CaptainAmericaCreepEvent : public BaseCreepSkill {
public:
    CaptainAmericaCreepEvent();
    // The clip events this creep answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Creeps
