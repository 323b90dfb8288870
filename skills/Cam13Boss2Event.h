#pragma once
// The second boss of chapter 13: its own shot, one bolt for skill 2, an object dropped onto the opponent and two blows
// for skill 3.

#include "fight/poolers/Cam13Boss2Pooler.h"
#include "skills/BaseCreepSkill.h"
#include "skills/TableScript.h"

namespace Base::Creeps {

class Cam13Boss2Event : public TableScript<Cam13Boss2Event, BaseCreepSkill, Pooler_Creep::Cam13Boss2Pooler> {};

}  // namespace Base::Creeps
