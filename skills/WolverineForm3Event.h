#pragma once
// Wolverine's third form: its own projectile, a whole-budget blow at the opponent's feet and a sixteen-hit skill 3.

#include "fight/poolers/WolverinePooler.h"
#include "skills/BaseAwakenSkill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class WolverineForm3Event : public TableScript<WolverineForm3Event, BaseAwakenSkill, Pooler::WolverinePooler> {};

}  // namespace Base::Characters
