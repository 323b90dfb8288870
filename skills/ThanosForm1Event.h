#pragma once
// Thanos's first form: one heavy blow for skill 2; quarter blows closed by a half one for skill 3.

#include "fight/poolers/ThanosPooler.h"
#include "skills/BaseForm1Skill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class ThanosForm1Event : public TableScript<ThanosForm1Event, BaseForm1Skill, Pooler::ThanosPooler> {};

}  // namespace Base::Characters
