#pragma once
// The Loki elites: the creeps' shot, three bolts for skill 2 and one heavy bolt for skill 3.

#include "fight/poolers/LokiCreepPooler.h"
#include "skills/BaseCreepSkill.h"
#include "skills/TableScript.h"

namespace Base::Creeps {

class LokiEliteEvent : public TableScript<LokiEliteEvent, BaseCreepSkill, Pooler_Creep::LokiCreepPooler> {};

}  // namespace Base::Creeps
