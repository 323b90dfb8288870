#pragma once
// The DeadPool creeps: the creeps' shot, the family's charge and, for skill 2, two shots, the last knocking back.

#include "fight/poolers/DeadPoolCreepPooler.h"
#include "skills/BaseCreepSkill.h"
#include "skills/TableScript.h"

namespace Base::Creeps {

class DeadPoolCreepEvent : public TableScript<DeadPoolCreepEvent, BaseCreepSkill, Pooler_Creep::DeadPoolCreepPooler> {};

}  // namespace Base::Creeps
