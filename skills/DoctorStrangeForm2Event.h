#pragma once
// DoctorStrange's second form: three orbs around the caster, each replaced by a shot at launch, for
// skill 2; a ground visual and two blows for skill 3.

#include "fight/poolers/DoctorStrangePooler.h"
#include "skills/BaseAwakenSkill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class DoctorStrangeForm2Event
    : public TableScript<DoctorStrangeForm2Event, BaseAwakenSkill, Pooler::DoctorStrangePooler> {};

}  // namespace Base::Characters
