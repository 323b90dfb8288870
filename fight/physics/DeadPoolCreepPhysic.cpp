/*
 * Picks between the creep and elite skill-2 pools by effectSpecies; neither choice uses the shared
 * hit spark.
 */
#include "fight/physics/DeadPoolCreepPhysic.h"

#include "fight/poolers/DeadPoolCreepPooler.h"

namespace Base::Physics_Creep {

void DeadPoolCreepPhysic::InstanceEffect() {
    switch (effectSpecies) {
        case EffectSpecies::Skill2Creep:
            if (auto* owner = Base::Pooler_Creep::DeadPoolCreepPooler::Instance())
                ShowEffect(owner->effectSkill2CreepPooler);
            return;
        case EffectSpecies::Skill2Elite:
            if (auto* owner = Base::Pooler_Creep::DeadPoolCreepPooler::Instance())
                ShowEffect(owner->effectSkill2ElitePooler);
            return;
    }
    // Shows nothing if this collider has not yet taken an effect from a pool, since Effect is
    // still empty.
    ShowLastEffect();
}

}  // namespace Base::Physics_Creep
