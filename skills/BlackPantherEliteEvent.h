#pragma once
// The BlackPanther elites: the creeps' shot, a blow for skill 2 and a bolt for skill 3; the
// skill-3 charge and bolt are the elite's species' (Elite1 to Elite4 take pools 1 to 4).
#include <span>

#include "skills/BaseCreepSkill.h"
#include "skills/SpeciesRows.h"

namespace Base::Creeps {

class BlackPantherEliteEvent : public SpeciesRows, public BaseCreepSkill {
public:
    BlackPantherEliteEvent();
    // The rows of the first species (every species answers the same events).
    static std::span<const SkillHandler> Handlers();
    static std::span<const SkillHandler> HandlersFor(EliteSpecies species);

    void InstanceAwake() override;
    void ChildLoadReference() override;

protected:
    void onEnable() override;
};

}  // namespace Base::Creeps
