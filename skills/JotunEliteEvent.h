#pragma once
// The Jotun elites: the creeps' shot, a blow for skill 2 and a bolt for skill 3, with the charges,
// the blow's effect and the bolt of the elite's species (Elite1 to Elite4 take pools 1 to 4).

#include "fight/poolers/JotunCreepPooler.h"
#include "skills/SpeciesScript.h"

namespace Base::Creeps {

class JotunEliteEvent : public SpeciesScript<JotunEliteEvent, Pooler_Creep::JotunCreepPooler> {};

}  // namespace Base::Creeps
