/*
 * Shows the boss's skill-2 effect on impact, or nothing while the pool owner has no instance.
 */
#include "fight/physics/Cam13Boss1Physic.h"

#include "fight/poolers/Cam13Boss1Pooler.h"

namespace Base::Physics_Creep {

void Cam13Boss1Physic::InstanceEffect() {
    if (auto* owner = Base::Pooler_Creep::Cam13Boss1Pooler::Instance()) ShowEffect(owner->effectSkill2Pooler);
}

}  // namespace Base::Physics_Creep
