#pragma once
// The Hulk elites: the creeps' shot, a heavy blow for skill 2 and three blows for skill 3.

#include "fight/poolers/HulkCreepPooler.h"
#include "skills/BaseCreepSkill.h"
#include "skills/TableScript.h"

namespace Base::Creeps {

class HulkEliteEvent : public TableScript<HulkEliteEvent, BaseCreepSkill, Pooler_Creep::HulkCreepPooler> {};

}  // namespace Base::Creeps
