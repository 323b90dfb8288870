/*
 * Maps eliteSpecies to one of four skill-3 effect pools of JotunCreepPooler and shows that effect
 * on impact.
 */
#include "fight/physics/JotunCreepPhysic.h"

#include "fight/poolers/JotunCreepPooler.h"

namespace Base::Physics_Creep {

void JotunCreepPhysic::InstanceEffect() {
    using Base::Creeps::EliteSpecies;
    // Fetched once for the four cases and possibly null. A null owner makes a listed elite show
    // nothing, while an unlisted value still reaches ShowLastEffect, which does not use the owner.
    auto* owner = Base::Pooler_Creep::JotunCreepPooler::Instance();
    switch (eliteSpecies) {
        case EliteSpecies::Elite1:
            if (owner) ShowEffect(owner->effectSkill3Elite1Pooler);
            return;
        case EliteSpecies::Elite2:
            if (owner) ShowEffect(owner->effectSkill3Elite2Pooler);
            return;
        case EliteSpecies::Elite3:
            if (owner) ShowEffect(owner->effectSkill3Elite3Pooler);
            return;
        case EliteSpecies::Elite4:
            if (owner) ShowEffect(owner->effectSkill3Elite4Pooler);
            return;
    }
    ShowLastEffect();
}

}  // namespace Base::Physics_Creep
