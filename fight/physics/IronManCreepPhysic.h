#pragma once
// Damage collider whose impact effect comes from the IronManCreepPooler pool owner.
#include "fight/physics/BasePhysicCollider.h"

namespace Base::Physics_Creep {

class IronManCreepPhysic : public Base::Physics::BasePhysicCollider {
public:
    void InstanceEffect() override;
};

}  // namespace Base::Physics_Creep
