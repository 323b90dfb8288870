#pragma once
// Thanos's third form: tenth blows closed by a half one for skill 2; quarter blows closed by a half
// one for skill 3.

#include "fight/poolers/ThanosPooler.h"
#include "skills/BaseAwakenSkill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class ThanosForm3Event : public TableScript<ThanosForm3Event, BaseAwakenSkill, Pooler::ThanosPooler> {};

}  // namespace Base::Characters
