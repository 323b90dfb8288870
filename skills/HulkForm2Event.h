#pragma once
// Hulk's second form: two half blows for skill 2, fourteen small ones for skill 3, each run closed by a
// pushing blow with the form's effect.

#include "fight/poolers/HulkPooler.h"
#include "skills/BaseAwakenSkill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class HulkForm2Event : public TableScript<HulkForm2Event, BaseAwakenSkill, Pooler::HulkPooler> {};

}  // namespace Base::Characters
