#pragma once
// Wolverine's second form: the first form's projectile and two longer runs of claw hits.

#include "fight/poolers/WolverinePooler.h"
#include "skills/BaseAwakenSkill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class WolverineForm2Event : public TableScript<WolverineForm2Event, BaseAwakenSkill, Pooler::WolverinePooler> {};

}  // namespace Base::Characters
