#pragma once
// Loki's first form: a visual above the caster and a heavy blow for skill 2; a raised aimed visual and
// a heavy blow for skill 3.

#include "fight/poolers/LokiPooler.h"
#include "skills/BaseForm1Skill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class LokiForm1Event : public TableScript<LokiForm1Event, BaseForm1Skill, Pooler::LokiPooler> {};

}  // namespace Base::Characters
