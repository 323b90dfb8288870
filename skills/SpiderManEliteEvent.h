#pragma once
// The SpiderMan elites: the creeps' shot, four shots for skill 2 and five blows for skill 3.

#include "fight/poolers/SpiderManCreepPooler.h"
#include "skills/BaseCreepSkill.h"
#include "skills/TableScript.h"

namespace Base::Creeps {

class SpiderManEliteEvent
    : public TableScript<SpiderManEliteEvent, BaseCreepSkill, Pooler_Creep::SpiderManCreepPooler> {};

}  // namespace Base::Creeps
