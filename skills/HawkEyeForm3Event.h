#pragma once
// HawkEye's third form: a straight skill-2 shot; thrown projectiles and a run of blows for skill 3.

#include "fight/poolers/HawkEyePooler.h"
#include "skills/BaseAwakenSkill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class HawkEyeForm3Event : public TableScript<HawkEyeForm3Event, BaseAwakenSkill, Pooler::HawkEyePooler> {};

}  // namespace Base::Characters
