#pragma once
// Thor's second form: the first form's bolt and skill 2, and a skill 3 of four hits that each sweep a wave ahead.

#include "fight/poolers/ThorPooler.h"
#include "skills/BaseAwakenSkill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class ThorForm2Event : public TableScript<ThorForm2Event, BaseAwakenSkill, Pooler::ThorPooler> {};

}  // namespace Base::Characters
