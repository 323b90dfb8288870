#pragma once
// The Thanos elites: their own shot, two blows for skill 2, an aimed gauntlet and two blows for
// skill 3. Elite1 charges and strikes with the first set of pools, every other species the second.

#include "fight/poolers/ThanosElitePooler.h"
#include "skills/SpeciesScript.h"

namespace Base::Creeps {

class ThanosEliteEvent : public SpeciesScript<ThanosEliteEvent, Pooler_Creep::ThanosElitePooler> {};

}  // namespace Base::Creeps
