#pragma once
// DeadPool's third form: a pistol shot, two heavy skill-2 shots (the last pushes) and a run of blows for skill 3.

#include "fight/poolers/DeadPoolPooler.h"
#include "skills/BaseAwakenSkill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class DeadPoolForm3Event : public TableScript<DeadPoolForm3Event, BaseAwakenSkill, Pooler::DeadPoolPooler> {};

}  // namespace Base::Characters
