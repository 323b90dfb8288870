#pragma once
// DeadPool's first form: a pistol shot, six skill-2 shots (the last pushes) and a run of blows for skill 3.
#include <span>

#include "skills/BaseForm1Skill.h"

namespace Base::Characters {

class DeadPoolForm1Event : public BaseForm1Skill {
public:
    DeadPoolForm1Event();
    // The clip events this form answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Characters
