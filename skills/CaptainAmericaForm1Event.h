#pragma once
// CaptainAmerica's first form: a shot, the thrown shield and a blow for skill 2, one strike for skill 3.
#include <span>

#include "skills/BaseForm1Skill.h"

namespace Base::Characters {

class CaptainAmericaForm1Event : public BaseForm1Skill {
public:
    CaptainAmericaForm1Event();
    // The clip events this form answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Characters
