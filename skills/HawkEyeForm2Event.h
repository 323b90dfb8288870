#pragma once
// HawkEye's second form: a fan of three shots for skill 2; a visual dropped onto the opponent and a
// heavy blow for skill 3.

#include "fight/poolers/HawkEyePooler.h"
#include "skills/BaseAwakenSkill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class HawkEyeForm2Event : public TableScript<HawkEyeForm2Event, BaseAwakenSkill, Pooler::HawkEyePooler> {};

}  // namespace Base::Characters
