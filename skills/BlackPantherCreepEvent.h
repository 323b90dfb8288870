#pragma once
// The BlackPanther creeps: the creeps' shot, the family's charge and, for skill 2, a single heavy blow.

#include "fight/poolers/BlackPantherCreepPooler.h"
#include "skills/BaseCreepSkill.h"
#include "skills/TableScript.h"

namespace Base::Creeps {

class BlackPantherCreepEvent
    : public TableScript<BlackPantherCreepEvent, BaseCreepSkill, Pooler_Creep::BlackPantherCreepPooler> {};

}  // namespace Base::Creeps
