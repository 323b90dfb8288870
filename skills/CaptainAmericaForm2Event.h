#pragma once
// CaptainAmerica's second form: a thrown object and a heavy blow for skill 2, one heavy blow for skill 3.

#include "fight/poolers/CaptainAmericaPooler.h"
#include "skills/BaseAwakenSkill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class CaptainAmericaForm2Event
    : public TableScript<CaptainAmericaForm2Event, BaseAwakenSkill, Pooler::CaptainAmericaPooler> {};

}  // namespace Base::Characters
