#pragma once
// CaptainAmerica's third form: light blows and a heavy one for skill 2; a flying visual, a throw and
// fifth-of-skill blows for skill 3.

#include "fight/poolers/CaptainAmericaPooler.h"
#include "skills/BaseAwakenSkill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class CaptainAmericaForm3Event
    : public TableScript<CaptainAmericaForm3Event, BaseAwakenSkill, Pooler::CaptainAmericaPooler> {};

}  // namespace Base::Characters
