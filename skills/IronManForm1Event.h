#pragma once
// IronMan's first form: a blaster shot, a tilted beam with three blows for skill 2 and a beam from behind for skill 3.
#include <span>

#include "skills/BaseForm1Skill.h"

namespace Base::Characters {

class IronManForm1Event : public BaseForm1Skill {
public:
    IronManForm1Event();
    // The clip events this form answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Characters
