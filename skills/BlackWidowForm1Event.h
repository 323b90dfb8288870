#pragma once
// BlackWidow's first form: a shot, a six-shot burst for skill 2 and three blows for skill 3.

#include "fight/poolers/BlackWidowPooler.h"
#include "skills/BaseForm1Skill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class BlackWidowForm1Event : public TableScript<BlackWidowForm1Event, BaseForm1Skill, Pooler::BlackWidowPooler> {};

}  // namespace Base::Characters
