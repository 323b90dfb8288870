#pragma once
// CaptainMarvel's first form: an aimed visual and a heavy blow for skill 2, a visual at her chest and a
// heavy blow for skill 3.

#include "fight/poolers/CaptainMarvelPooler.h"
#include "skills/BaseForm1Skill.h"
#include "skills/TableScript.h"

namespace Base::Characters {

class CaptainMarvelForm1Event
    : public TableScript<CaptainMarvelForm1Event, BaseForm1Skill, Pooler::CaptainMarvelPooler> {};

}  // namespace Base::Characters
