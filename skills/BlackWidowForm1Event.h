#pragma once
// BlackWidow's first form: a shot, a six-shot burst for skill 2 and three blows for skill 3.
#include <span>

#include "skills/BaseForm1Skill.h"

namespace Base::Characters {

class BlackWidowForm1Event : public BaseForm1Skill {
public:
    BlackWidowForm1Event();
    // The clip events this form answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Characters
