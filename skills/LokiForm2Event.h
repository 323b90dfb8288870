#pragma once
// Loki's second form: the first form's skill 2; a visual at the caster and a heavy blow for skill 3.

#include "fight/poolers/LokiPooler.h"
#include "skills/BaseAwakenSkill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class LokiForm2Event : public TableScript<LokiForm2Event, BaseAwakenSkill, Pooler::LokiPooler> {};

}  // namespace Base::Characters
