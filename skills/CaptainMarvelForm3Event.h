#pragma once
// CaptainMarvel's third form: two runs of small blows whose last tick pushes and shows the form's effect.

#include "fight/poolers/CaptainMarvelPooler.h"
#include "skills/BaseAwakenSkill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class CaptainMarvelForm3Event
    : public TableScript<CaptainMarvelForm3Event, BaseAwakenSkill, Pooler::CaptainMarvelPooler> {};

}  // namespace Base::Characters
