/*
 * Shows an effect from this boss's own skill-2 pool on impact, or nothing without an owner.
 */
#include "fight/physics/Cam13Boss2Physic.h"

#include "fight/poolers/Cam13Boss2Pooler.h"

namespace Base::Physics_Creep {

void Cam13Boss2Physic::InstanceEffect() {
    if (auto* owner = Base::Pooler_Creep::Cam13Boss2Pooler::Instance()) ShowEffect(owner->effectSkill2Pooler);
}

}  // namespace Base::Physics_Creep
