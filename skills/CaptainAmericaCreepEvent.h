#pragma once
// The CaptainAmerica creeps: the creeps' shot, the family's charge and, for skill 2, five blows, the last knocking
// back.

#include "fight/poolers/CaptainAmericaCreepPooler.h"
#include "skills/BaseCreepSkill.h"
#include "skills/TableScript.h"

namespace Base::Creeps {

class CaptainAmericaCreepEvent
    : public TableScript<CaptainAmericaCreepEvent, BaseCreepSkill, Pooler_Creep::CaptainAmericaCreepPooler> {};

}  // namespace Base::Creeps
