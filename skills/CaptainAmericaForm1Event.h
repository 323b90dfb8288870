#pragma once
// CaptainAmerica's first form: a shot, the thrown shield and a blow for skill 2, one strike for skill 3.

#include "fight/poolers/CaptainAmericaPooler.h"
#include "skills/BaseForm1Skill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class CaptainAmericaForm1Event
    : public TableScript<CaptainAmericaForm1Event, BaseForm1Skill, Pooler::CaptainAmericaPooler> {};

}  // namespace Base::Characters
