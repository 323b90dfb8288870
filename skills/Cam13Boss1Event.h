#pragma once
// The first boss of chapter 13: its own shot, one bolt for skill 2 and one strike for skill 3.

#include "fight/poolers/Cam13Boss1Pooler.h"
#include "skills/BaseCreepSkill.h"
#include "skills/TableScript.h"

namespace Base::Creeps {

class Cam13Boss1Event : public TableScript<Cam13Boss1Event, BaseCreepSkill, Pooler_Creep::Cam13Boss1Pooler> {};

}  // namespace Base::Creeps
