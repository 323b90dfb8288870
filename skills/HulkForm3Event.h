#pragma once
// Hulk's third form: two half blows for skill 2; small blows with Hulk's own spark, closed by a heavy
// pushing one, for skill 3.

#include "fight/poolers/HulkPooler.h"
#include "skills/BaseAwakenSkill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class HulkForm3Event : public TableScript<HulkForm3Event, BaseAwakenSkill, Pooler::HulkPooler> {};

}  // namespace Base::Characters
