#pragma once
// The Wolverine elites: the creeps' shot, two slashes for skill 2 and five for skill 3.

#include "fight/poolers/WolverineCreepPooler.h"
#include "skills/BaseCreepSkill.h"
#include "skills/TableScript.h"

namespace Base::Creeps {

class WolverineEliteEvent
    : public TableScript<WolverineEliteEvent, BaseCreepSkill, Pooler_Creep::WolverineCreepPooler> {};

}  // namespace Base::Creeps
