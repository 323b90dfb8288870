#pragma once
// Thor's third form: its own bolt, a skill 2 of three hits under a visual, and a single aimed strike for skill 3.
#include <span>

#include "skills/BaseAwakenSkill.h"

namespace Base::Characters {

class ThorForm3Event : public BaseAwakenSkill {
public:
    ThorForm3Event();
    // The clip events this form answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Characters
