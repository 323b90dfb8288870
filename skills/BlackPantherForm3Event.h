#pragma once
// BlackPanther's third form: its own shot, two strikes for skill 2, a flurry and a finishing blow for skill 3.
#include <span>

#include "skills/BaseAwakenSkill.h"

namespace Base::Characters {

class BlackPantherForm3Event : public BaseAwakenSkill {
public:
    BlackPantherForm3Event();
    // The clip events this form answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Characters
