#pragma once
// Wolverine's first form: a slash projectile and two runs of claw hits whose last one knocks back.

#include "fight/poolers/WolverinePooler.h"
#include "skills/BaseForm1Skill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class WolverineForm1Event : public TableScript<WolverineForm1Event, BaseForm1Skill, Pooler::WolverinePooler> {};

}  // namespace Base::Characters
