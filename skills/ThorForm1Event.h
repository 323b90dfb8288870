#pragma once
// Thor's first form: a bolt, a two-blow skill 2 and an aimed strike for skill 3.
#include <span>

#include "skills/BaseForm1Skill.h"

namespace Base::Characters {

class ThorForm1Event : public BaseForm1Skill {
public:
    ThorForm1Event();
    // The clip events this form answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Characters
