#pragma once
// SpiderMan's first form: a throw closed by a pushing blow for skill 2; small blows closed by a heavy
// pushing one for skill 3.

#include "fight/poolers/SpiderManPooler.h"
#include "skills/BaseForm1Skill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class SpiderManForm1Event : public TableScript<SpiderManForm1Event, BaseForm1Skill, Pooler::SpiderManPooler> {};

}  // namespace Base::Characters
