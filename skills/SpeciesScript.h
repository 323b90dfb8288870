#pragma once
// The shape of an elite whose pools follow its species (Self: JotunEliteEvent,
// BlackPantherEliteEvent, ThanosEliteEvent): the rows of data/skills.json under the class's
// name, one table per species, copied in at every activation before the base resolves them.
#include <span>

#include "skills/BaseCreepSkill.h"
#include "skills/ClassName.h"
#include "skills/PoolLookup.h"
#include "skills/SkillRows.h"
#include "skills/SpeciesRows.h"

namespace Base::Creeps {

template <class Self, class Owner>
class SpeciesScript : public SpeciesRows, public BaseCreepSkill {
public:
    using SkillBaseClass = BaseCreepSkill;
    using PoolOwner = Owner;

    // The rows of the first species (every species answers the same events).
    static std::span<const SkillHandler> Handlers() { return HandlersFor(EliteSpecies::Elite1); }
    static std::span<const SkillHandler> HandlersFor(EliteSpecies species) {
        return SkillRows::of(ClassName::of<Self>(), species);
    }

    void InstanceAwake() override { PoolLookup::load<Owner>(); }
    void ChildLoadReference() override { SetAnchors(6); }

protected:
    SpeciesScript() : SpeciesRows(Handlers()), BaseCreepSkill(rows(), &PoolLookup::of<Owner>) {}

    void onEnable() override {
        use(HandlersFor(eliteSpecies));
        BaseCreepSkill::onEnable();
    }
};

}  // namespace Base::Creeps
