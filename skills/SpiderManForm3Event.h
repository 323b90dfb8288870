#pragma once
// SpiderMan's third form: a string of throws closed by a pushing blow for skill 2; ten tenth blows,
// the last one pushing, for skill 3.

#include "fight/poolers/SpiderManPooler.h"
#include "skills/BaseAwakenSkill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class SpiderManForm3Event : public TableScript<SpiderManForm3Event, BaseAwakenSkill, Pooler::SpiderManPooler> {};

}  // namespace Base::Characters
