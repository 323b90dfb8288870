/*
 * Impacts use the one elite skill-2 effect pool of SpiderManCreepPooler; without an owner nothing
 * is shown.
 */
#include "fight/physics/SpiderManCreepPhysic.h"

#include "fight/poolers/SpiderManCreepPooler.h"

namespace Base::Physics_Creep {

void SpiderManCreepPhysic::InstanceEffect() {
    if (auto* owner = Base::Pooler_Creep::SpiderManCreepPooler::Instance()) ShowEffect(owner->effectSkill2ElitePooler);
}

}  // namespace Base::Physics_Creep
