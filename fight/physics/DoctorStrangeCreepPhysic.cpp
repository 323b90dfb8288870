/*
 * Shows the owner's creep skill-2 effect on impact, with no selector involved; without an owner
 * nothing appears.
 */
#include "fight/physics/DoctorStrangeCreepPhysic.h"

#include "fight/poolers/DoctorStrangeCreepPooler.h"

namespace Base::Physics_Creep {

void DoctorStrangeCreepPhysic::InstanceEffect() {
    if (auto* owner = Base::Pooler_Creep::DoctorStrangeCreepPooler::Instance())
        ShowEffect(owner->effectSkill2CreepPooler);
}

}  // namespace Base::Physics_Creep
