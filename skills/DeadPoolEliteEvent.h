#pragma once
// The DeadPool elites: the creeps' shot, one shot for skill 2 and three blows for skill 3.

#include "fight/poolers/DeadPoolCreepPooler.h"
#include "skills/BaseCreepSkill.h"
#include "skills/TableScript.h"

namespace Base::Creeps {

class DeadPoolEliteEvent : public TableScript<DeadPoolEliteEvent, BaseCreepSkill, Pooler_Creep::DeadPoolCreepPooler> {};

}  // namespace Base::Creeps
