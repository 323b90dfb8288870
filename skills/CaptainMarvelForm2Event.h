#pragma once
// CaptainMarvel's second form: a skill-2 shot from beside her and a run of fifth-of-skill blows.

#include "fight/poolers/CaptainMarvelPooler.h"
#include "skills/BaseAwakenSkill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class CaptainMarvelForm2Event
    : public TableScript<CaptainMarvelForm2Event, BaseAwakenSkill, Pooler::CaptainMarvelPooler> {};

}  // namespace Base::Characters
