#pragma once
// The Jotun creeps: the creeps' shot, the family's charge and, for skill 2, a single heavy blow.

#include "fight/poolers/JotunCreepPooler.h"
#include "skills/BaseCreepSkill.h"
#include "skills/TableScript.h"

namespace Base::Creeps {

class JotunCreepEvent : public TableScript<JotunCreepEvent, BaseCreepSkill, Pooler_Creep::JotunCreepPooler> {};

}  // namespace Base::Creeps
