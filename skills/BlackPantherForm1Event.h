#pragma once
// BlackPanther's first form: a shot, a thrown bolt for skill 2, a flurry and a finishing blow for skill 3.

#include "fight/poolers/BlackPantherPooler.h"
#include "skills/BaseForm1Skill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class BlackPantherForm1Event : public TableScript<BlackPantherForm1Event, BaseForm1Skill, Pooler::BlackPantherPooler> {
};

}  // namespace Base::Characters
