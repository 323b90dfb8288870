#pragma once
// The Jotun elites: the creeps' shot, a blow for skill 2 and a bolt for skill 3, with the charges,
// the blow's effect and the bolt of the elite's species (Elite1 to Elite4 take pools 1 to 4).
#include <span>

#include "skills/BaseCreepSkill.h"
#include "skills/SpeciesRows.h"

namespace Base::Creeps {

class JotunEliteEvent : public SpeciesRows, public BaseCreepSkill {
public:
    JotunEliteEvent();
    // The rows of the first species (every species answers the same events).
    static std::span<const SkillHandler> Handlers();
    static std::span<const SkillHandler> HandlersFor(EliteSpecies species);

    void InstanceAwake() override;
    void ChildLoadReference() override;

protected:
    void onEnable() override;
};

}  // namespace Base::Creeps
