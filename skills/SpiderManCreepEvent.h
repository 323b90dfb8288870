#pragma once
// The SpiderMan creeps: the creeps' shot, the family's charge and, for skill 2, five blows, the last knocking back.

#include "fight/poolers/SpiderManCreepPooler.h"
#include "skills/BaseCreepSkill.h"
#include "skills/TableScript.h"

namespace Base::Creeps {

class SpiderManCreepEvent
    : public TableScript<SpiderManCreepEvent, BaseCreepSkill, Pooler_Creep::SpiderManCreepPooler> {};

}  // namespace Base::Creeps
