#pragma once
// IronMan's third form: a blaster shot, a beam from above and behind for skill 2 and a blast at the caster for skill 3.

#include "fight/poolers/IronManPooler.h"
#include "skills/BaseAwakenSkill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class IronManForm3Event : public TableScript<IronManForm3Event, BaseAwakenSkill, Pooler::IronManPooler> {};

}  // namespace Base::Characters
