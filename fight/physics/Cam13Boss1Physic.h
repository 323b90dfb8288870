#pragma once
// Damage collider whose impact effect comes from the Cam13Boss1Pooler pool owner.
#include "fight/physics/BasePhysicCollider.h"

namespace Base::Physics_Creep {

class Cam13Boss1Physic : public Base::Physics::BasePhysicCollider {
public:
    void InstanceEffect() override;
};

}  // namespace Base::Physics_Creep
