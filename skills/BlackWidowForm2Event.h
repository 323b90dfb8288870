#pragma once
// BlackWidow's second form: a shot, one heavy bolt for skill 2 and seven blows for skill 3.
#include <span>

#include "skills/BaseAwakenSkill.h"

namespace Base::Characters {

class BlackWidowForm2Event : public BaseAwakenSkill {
public:
    BlackWidowForm2Event();
    // The clip events this form answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Characters
