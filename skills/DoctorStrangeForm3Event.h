#pragma once
// DoctorStrange's third form: an aimed visual and a heavy blow for skill 2; six orbs that fly
// themselves, one per launch, for skill 3.

#include "fight/poolers/DoctorStrangePooler.h"
#include "skills/BaseAwakenSkill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class DoctorStrangeForm3Event
    : public TableScript<DoctorStrangeForm3Event, BaseAwakenSkill, Pooler::DoctorStrangePooler> {};

}  // namespace Base::Characters
