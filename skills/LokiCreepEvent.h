#pragma once
// The Loki creeps: the creeps' shot, the family's charge and, for skill 2, three bolts, the last knocking back.

#include "fight/poolers/LokiCreepPooler.h"
#include "skills/BaseCreepSkill.h"
#include "skills/TableScript.h"

namespace Base::Creeps {

class LokiCreepEvent : public TableScript<LokiCreepEvent, BaseCreepSkill, Pooler_Creep::LokiCreepPooler> {};

}  // namespace Base::Creeps
