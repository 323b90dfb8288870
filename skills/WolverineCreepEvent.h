#pragma once
// The Wolverine creeps: the creeps' shot, the family's charge and, for skill 2, two slashes, the last knocking back.

#include "fight/poolers/WolverineCreepPooler.h"
#include "skills/BaseCreepSkill.h"
#include "skills/TableScript.h"

namespace Base::Creeps {

class WolverineCreepEvent
    : public TableScript<WolverineCreepEvent, BaseCreepSkill, Pooler_Creep::WolverineCreepPooler> {};

}  // namespace Base::Creeps
