#pragma once
// IronMan's second form: a blaster shot, one direct blow for skill 2 and an aimed beam for skill 3.
#include <span>

#include "skills/BaseAwakenSkill.h"

namespace Base::Characters {

class IronManForm2Event : public BaseAwakenSkill {
public:
    IronManForm2Event();
    // The clip events this form answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Characters
