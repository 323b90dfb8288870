#pragma once
// BlackWidow's second form: a shot, one heavy bolt for skill 2 and seven blows for skill 3.

#include "fight/poolers/BlackWidowPooler.h"
#include "skills/BaseAwakenSkill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class BlackWidowForm2Event : public TableScript<BlackWidowForm2Event, BaseAwakenSkill, Pooler::BlackWidowPooler> {};

}  // namespace Base::Characters
