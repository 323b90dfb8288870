#pragma once
// The Hulk creeps: the creeps' shot, the family's charge and, for skill 2, a single heavy blow.

#include "fight/poolers/HulkCreepPooler.h"
#include "skills/BaseCreepSkill.h"
#include "skills/TableScript.h"

namespace Base::Creeps {

class HulkCreepEvent : public TableScript<HulkCreepEvent, BaseCreepSkill, Pooler_Creep::HulkCreepPooler> {};

}  // namespace Base::Creeps
