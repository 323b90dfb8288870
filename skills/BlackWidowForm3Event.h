#pragma once
// BlackWidow's third form: a shot, three strikes for skill 2 and thirteen blows for skill 3.

#include "fight/poolers/BlackWidowPooler.h"
#include "skills/BaseAwakenSkill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class BlackWidowForm3Event : public TableScript<BlackWidowForm3Event, BaseAwakenSkill, Pooler::BlackWidowPooler> {};

}  // namespace Base::Characters
