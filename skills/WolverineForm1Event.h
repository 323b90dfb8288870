#pragma once
// Wolverine's first form: a slash projectile and two runs of claw hits whose last one knocks back.
#include <span>

#include "skills/BaseForm1Skill.h"

namespace Base::Characters {

class WolverineForm1Event : public BaseForm1Skill {
public:
    WolverineForm1Event();
    // The clip events this form answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Characters
