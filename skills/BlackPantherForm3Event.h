#pragma once
// BlackPanther's third form: its own shot, two strikes for skill 2, a flurry and a finishing blow for skill 3.

#include "fight/poolers/BlackPantherPooler.h"
#include "skills/BaseAwakenSkill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class BlackPantherForm3Event : public TableScript<BlackPantherForm3Event, BaseAwakenSkill, Pooler::BlackPantherPooler> {
};

}  // namespace Base::Characters
