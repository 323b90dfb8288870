#pragma once
// IronMan's second form: a blaster shot, one direct blow for skill 2 and an aimed beam for skill 3.

#include "fight/poolers/IronManPooler.h"
#include "skills/BaseAwakenSkill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class IronManForm2Event : public TableScript<IronManForm2Event, BaseAwakenSkill, Pooler::IronManPooler> {};

}  // namespace Base::Characters
