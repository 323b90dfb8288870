#pragma once
// The CaptainAmerica elites: the creeps' shot, five blows for skill 2 and one strike for skill 3.
#include <span>

#include "skills/BaseCreepSkill.h"

namespace Base::Creeps {

class CaptainAmericaEliteEvent : public BaseCreepSkill {
public:
    CaptainAmericaEliteEvent();
    // The clip events this elite answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Creeps
