#pragma once
// Thor's second form: the first form's bolt and skill 2, and a skill 3 of four hits that each sweep a wave ahead.
#include <span>

#include "skills/BaseAwakenSkill.h"

namespace Base::Characters {

class ThorForm2Event : public BaseAwakenSkill {
public:
    ThorForm2Event();
    // The clip events this form answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Characters
