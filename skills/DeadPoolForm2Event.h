#pragma once
// DeadPool's second form: a pistol shot, a sweeping slash with direct blows for skill 2 and a run of blows for skill 3.

#include "fight/poolers/DeadPoolPooler.h"
#include "skills/BaseAwakenSkill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class DeadPoolForm2Event : public TableScript<DeadPoolForm2Event, BaseAwakenSkill, Pooler::DeadPoolPooler> {};

}  // namespace Base::Characters
