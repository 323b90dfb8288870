#pragma once
// Loki's third form: two runs of quarter blows whose last tick pushes, skill 3 opened by a visual at
// the caster.

#include "fight/poolers/LokiPooler.h"
#include "skills/BaseAwakenSkill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class LokiForm3Event : public TableScript<LokiForm3Event, BaseAwakenSkill, Pooler::LokiPooler> {};

}  // namespace Base::Characters
