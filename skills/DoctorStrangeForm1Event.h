#pragma once
// DoctorStrange's first form: an aimed visual and two blows for skill 2; a drifting charge, a mark on
// the opponent, a final effect at the mark and one heavy blow for skill 3.

#include "fight/poolers/DoctorStrangePooler.h"
#include "skills/BaseForm1Skill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class DoctorStrangeForm1Event
    : public TableScript<DoctorStrangeForm1Event, BaseForm1Skill, Pooler::DoctorStrangePooler> {};

}  // namespace Base::Characters
