#pragma once
// BlackPanther's first form: a shot, a thrown bolt for skill 2, a flurry and a finishing blow for skill 3.
#include <span>

#include "skills/BaseForm1Skill.h"

namespace Base::Characters {

class BlackPantherForm1Event : public BaseForm1Skill {
public:
    BlackPantherForm1Event();
    // The clip events this form answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Characters
