#pragma once
// BlackPanther's second form: a shot, a thrown bolt for skill 2, a flurry and a finishing blow for skill 3.

#include "fight/poolers/BlackPantherPooler.h"
#include "skills/BaseAwakenSkill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class BlackPantherForm2Event : public TableScript<BlackPantherForm2Event, BaseAwakenSkill, Pooler::BlackPantherPooler> {
};

}  // namespace Base::Characters
