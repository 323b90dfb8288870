#pragma once
// The BlackPanther elites: the creeps' shot, a blow for skill 2 and a bolt for skill 3; the
// skill-3 charge and bolt are the elite's species' (Elite1 to Elite4 take pools 1 to 4).

#include "fight/poolers/BlackPantherCreepPooler.h"
#include "skills/SpeciesScript.h"

namespace Base::Creeps {

class BlackPantherEliteEvent : public SpeciesScript<BlackPantherEliteEvent, Pooler_Creep::BlackPantherCreepPooler> {};

}  // namespace Base::Creeps
