#pragma once
// The IronMan elites: the creeps' shot, the creeps' three blasts for skill 2, an aimed beam and its strike for skill 3.

#include "fight/poolers/IronManCreepPooler.h"
#include "skills/BaseCreepSkill.h"
#include "skills/TableScript.h"

namespace Base::Creeps {

class IronManEliteEvent : public TableScript<IronManEliteEvent, BaseCreepSkill, Pooler_Creep::IronManCreepPooler> {};

}  // namespace Base::Creeps
