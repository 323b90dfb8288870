#pragma once
// The DoctorStrange creeps: the creeps' shot, the family's charge and, for skill 2, one bolt.

#include "fight/poolers/DoctorStrangeCreepPooler.h"
#include "skills/BaseCreepSkill.h"
#include "skills/TableScript.h"

namespace Base::Creeps {

class DoctorStrangeCreepEvent
    : public TableScript<DoctorStrangeCreepEvent, BaseCreepSkill, Pooler_Creep::DoctorStrangeCreepPooler> {};

}  // namespace Base::Creeps
