#pragma once
// DeadPool's second form: a pistol shot, a sweeping slash with direct blows for skill 2 and a run of blows for skill 3.
#include <span>

#include "skills/BaseAwakenSkill.h"

namespace Base::Characters {

class DeadPoolForm2Event : public BaseAwakenSkill {
public:
    DeadPoolForm2Event();
    // The clip events this form answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Characters
