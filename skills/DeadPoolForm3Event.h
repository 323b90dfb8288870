#pragma once
// DeadPool's third form: a pistol shot, two heavy skill-2 shots (the last pushes) and a run of blows for skill 3.
#include <span>

#include "skills/BaseAwakenSkill.h"

namespace Base::Characters {

class DeadPoolForm3Event : public BaseAwakenSkill {
public:
    DeadPoolForm3Event();
    // The clip events this form answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Characters
