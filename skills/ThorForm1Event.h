#pragma once
// Thor's first form: a bolt, a two-blow skill 2 and an aimed strike for skill 3.

#include "fight/poolers/ThorPooler.h"
#include "skills/BaseForm1Skill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class ThorForm1Event : public TableScript<ThorForm1Event, BaseForm1Skill, Pooler::ThorPooler> {};

}  // namespace Base::Characters
