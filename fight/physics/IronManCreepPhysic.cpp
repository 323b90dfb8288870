/*
 * Shows the impact effect from a single pool of IronManCreepPooler, or nothing while there is no
 * owner.
 */
#include "fight/physics/IronManCreepPhysic.h"

#include "fight/poolers/IronManCreepPooler.h"

namespace Base::Physics_Creep {

void IronManCreepPhysic::InstanceEffect() {
    if (auto* owner = Base::Pooler_Creep::IronManCreepPooler::Instance()) ShowEffect(owner->effectSkill2CreepPooler);
}

}  // namespace Base::Physics_Creep
