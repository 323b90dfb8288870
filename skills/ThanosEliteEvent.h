#pragma once
// The Thanos elites: their own shot, two blows for skill 2, an aimed gauntlet and two blows for
// skill 3. Elite1 charges and strikes with the first set of pools, every other species the second.
#include <span>

#include "skills/BaseCreepSkill.h"
#include "skills/SpeciesRows.h"

namespace Base::Creeps {

class ThanosEliteEvent : public SpeciesRows, public BaseCreepSkill {
public:
    ThanosEliteEvent();
    // The rows of the first species (every species answers the same events).
    static std::span<const SkillHandler> Handlers();
    static std::span<const SkillHandler> HandlersFor(EliteSpecies species);

    void InstanceAwake() override;
    void ChildLoadReference() override;

protected:
    void onEnable() override;
};

}  // namespace Base::Creeps
