#pragma once
// The SpiderMan elites: the creeps' shot, four shots for skill 2 and five blows for skill 3.
#include <span>

#include "skills/BaseCreepSkill.h"

namespace Base::Creeps {

class SpiderManEliteEvent : public BaseCreepSkill {
public:
    SpiderManEliteEvent();
    // The clip events this elite answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Creeps
