#pragma once
// DeadPool's first form: a pistol shot, six skill-2 shots (the last pushes) and a run of blows for skill 3.

#include "fight/poolers/DeadPoolPooler.h"
#include "skills/BaseForm1Skill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class DeadPoolForm1Event : public TableScript<DeadPoolForm1Event, BaseForm1Skill, Pooler::DeadPoolPooler> {};

}  // namespace Base::Characters
