#pragma once
// The Loki elites: the creeps' shot, three bolts for skill 2 and one heavy bolt for skill 3.
#include <span>

#include "skills/BaseCreepSkill.h"

namespace Base::Creeps {

class LokiEliteEvent : public BaseCreepSkill {
public:
    LokiEliteEvent();
    // The clip events this elite answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Creeps
