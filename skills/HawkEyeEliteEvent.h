#pragma once
// The HawkEye elites: the creeps' shot, one arrow for skill 2 and a volley of ten for skill 3.

#include "fight/poolers/HawkEyeCreepPooler.h"
#include "skills/BaseCreepSkill.h"
#include "skills/TableScript.h"

namespace Base::Creeps {

class HawkEyeEliteEvent : public TableScript<HawkEyeEliteEvent, BaseCreepSkill, Pooler_Creep::HawkEyeCreepPooler> {};

}  // namespace Base::Creeps
