#pragma once
// Thor's third form: its own bolt, a skill 2 of three hits under a visual, and a single aimed strike for skill 3.

#include "fight/poolers/ThorPooler.h"
#include "skills/BaseAwakenSkill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class ThorForm3Event : public TableScript<ThorForm3Event, BaseAwakenSkill, Pooler::ThorPooler> {};

}  // namespace Base::Characters
