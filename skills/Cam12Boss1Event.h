#pragma once
// The first boss of chapter 12: its own shot, two blows for skill 2 and five for skill 3.

#include "fight/poolers/Cam12Boss1Pooler.h"
#include "skills/BaseCreepSkill.h"
#include "skills/TableScript.h"

namespace Base::Creeps {

class Cam12Boss1Event : public TableScript<Cam12Boss1Event, BaseCreepSkill, Pooler_Creep::Cam12Boss1Pooler> {};

}  // namespace Base::Creeps
