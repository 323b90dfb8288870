#pragma once
// IronMan's third form: a blaster shot, a beam from above and behind for skill 2 and a blast at the caster for skill 3.
#include <span>

#include "skills/BaseAwakenSkill.h"

namespace Base::Characters {

class IronManForm3Event : public BaseAwakenSkill {
public:
    IronManForm3Event();
    // The clip events this form answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Characters
