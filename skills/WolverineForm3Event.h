#pragma once
// Wolverine's third form: its own projectile, a whole-budget blow at the opponent's feet and a sixteen-hit skill 3.
#include <span>

#include "skills/BaseAwakenSkill.h"

namespace Base::Characters {

class WolverineForm3Event : public BaseAwakenSkill {
public:
    WolverineForm3Event();
    // The clip events this form answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Characters
