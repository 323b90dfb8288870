#pragma once
// The CaptainAmerica elites: the creeps' shot, five blows for skill 2 and one strike for skill 3.

#include "fight/poolers/CaptainAmericaCreepPooler.h"
#include "skills/BaseCreepSkill.h"
#include "skills/TableScript.h"

namespace Base::Creeps {

class CaptainAmericaEliteEvent
    : public TableScript<CaptainAmericaEliteEvent, BaseCreepSkill, Pooler_Creep::CaptainAmericaCreepPooler> {};

}  // namespace Base::Creeps
