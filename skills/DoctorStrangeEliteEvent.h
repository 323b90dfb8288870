#pragma once
// The DoctorStrange elites: the creeps' shot, the creeps' bolt for skill 2, an aimed sigil and two blasts for skill 3.

#include "fight/poolers/DoctorStrangeCreepPooler.h"
#include "skills/BaseCreepSkill.h"
#include "skills/TableScript.h"

namespace Base::Creeps {

class DoctorStrangeEliteEvent
    : public TableScript<DoctorStrangeEliteEvent, BaseCreepSkill, Pooler_Creep::DoctorStrangeCreepPooler> {};

}  // namespace Base::Creeps
