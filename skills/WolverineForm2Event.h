#pragma once
// Wolverine's second form: the first form's projectile and two longer runs of claw hits.
#include <span>

#include "skills/BaseAwakenSkill.h"

namespace Base::Characters {

class WolverineForm2Event : public BaseAwakenSkill {
public:
    WolverineForm2Event();
    // The clip events this form answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Characters
