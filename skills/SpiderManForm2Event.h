#pragma once
// SpiderMan's second form: a string of throws closed by a pushing blow for skill 2; tenth blows closed
// by a heavy pushing one for skill 3.

#include "fight/poolers/SpiderManPooler.h"
#include "skills/BaseAwakenSkill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class SpiderManForm2Event : public TableScript<SpiderManForm2Event, BaseAwakenSkill, Pooler::SpiderManPooler> {};

}  // namespace Base::Characters
