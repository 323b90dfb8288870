#pragma once
// HawkEye's first form: a straight skill-2 shot and ten skill-3 shots from the same pair.

#include "fight/poolers/HawkEyePooler.h"
#include "skills/BaseForm1Skill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class HawkEyeForm1Event : public TableScript<HawkEyeForm1Event, BaseForm1Skill, Pooler::HawkEyePooler> {};

}  // namespace Base::Characters
