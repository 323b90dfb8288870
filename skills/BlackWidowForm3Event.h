#pragma once
// BlackWidow's third form: a shot, three strikes for skill 2 and thirteen blows for skill 3.
#include <span>

#include "skills/BaseAwakenSkill.h"

namespace Base::Characters {

class BlackWidowForm3Event : public BaseAwakenSkill {
public:
    BlackWidowForm3Event();
    // The clip events this form answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Characters
