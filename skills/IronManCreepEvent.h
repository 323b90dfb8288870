#pragma once
// The IronMan creeps: the creeps' shot, the family's charge and, for skill 2, three blasts, the last knocking back.

#include "fight/poolers/IronManCreepPooler.h"
#include "skills/BaseCreepSkill.h"
#include "skills/TableScript.h"

namespace Base::Creeps {

class IronManCreepEvent : public TableScript<IronManCreepEvent, BaseCreepSkill, Pooler_Creep::IronManCreepPooler> {};

}  // namespace Base::Creeps
