#pragma once
// The HawkEye creeps: the creeps' shot, the family's charge and, for skill 2, one arrow.

#include "fight/poolers/HawkEyeCreepPooler.h"
#include "skills/BaseCreepSkill.h"
#include "skills/TableScript.h"

namespace Base::Creeps {

class HawkEyeCreepEvent : public TableScript<HawkEyeCreepEvent, BaseCreepSkill, Pooler_Creep::HawkEyeCreepPooler> {};

}  // namespace Base::Creeps
