#pragma once
// The second boss of chapter 12: its own shot, two blows for skill 2 and a strike at the opponent's feet for skill 3.

#include "fight/poolers/Cam12Boss2Pooler.h"
#include "skills/BaseCreepSkill.h"
#include "skills/TableScript.h"

namespace Base::Creeps {

class Cam12Boss2Event : public TableScript<Cam12Boss2Event, BaseCreepSkill, Pooler_Creep::Cam12Boss2Pooler> {};

}  // namespace Base::Creeps
