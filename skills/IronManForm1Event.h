#pragma once
// IronMan's first form: a blaster shot, a tilted beam with three blows for skill 2 and a beam from behind for skill 3.

#include "fight/poolers/IronManPooler.h"
#include "skills/BaseForm1Skill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class IronManForm1Event : public TableScript<IronManForm1Event, BaseForm1Skill, Pooler::IronManPooler> {};

}  // namespace Base::Characters
