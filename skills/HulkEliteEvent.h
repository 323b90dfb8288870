#pragma once
// The Hulk elites: the creeps' shot, a heavy blow for skill 2 and three blows for skill 3.
#include <span>

#include "skills/BaseCreepSkill.h"

namespace Base::Creeps {

class HulkEliteEvent : public BaseCreepSkill {
public:
    HulkEliteEvent();
    // The clip events this elite answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Creeps
