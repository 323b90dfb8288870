#pragma once
// Hulk's first form: one heavy blow for skill 2; small blows closed by a heavy pushing one for skill 3.

#include "fight/poolers/HulkPooler.h"
#include "skills/BaseForm1Skill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class HulkForm1Event : public TableScript<HulkForm1Event, BaseForm1Skill, Pooler::HulkPooler> {};

}  // namespace Base::Characters
