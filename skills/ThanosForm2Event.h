#pragma once
// Thanos's second form: an object dropped onto the opponent and three third blows for skill 2; a shot
// carrying the whole skill 3.

#include "fight/poolers/ThanosPooler.h"
#include "skills/BaseAwakenSkill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class ThanosForm2Event : public TableScript<ThanosForm2Event, BaseAwakenSkill, Pooler::ThanosPooler> {};

}  // namespace Base::Characters
