#pragma once
// Damage collider whose impact effect comes from the DoctorStrangeCreepPooler pool owner.
#include "fight/physics/BasePhysicCollider.h"

namespace Base::Physics_Creep {

class DoctorStrangeCreepPhysic : public Base::Physics::BasePhysicCollider {
public:
    void InstanceEffect() override;
};

}  // namespace Base::Physics_Creep
