#pragma once
// Damage collider whose impact effect is the shared hit spark of the pool manager.
#include "fight/physics/BasePhysicCollider.h"

namespace Base::Physics {

class IronManPhysic : public BasePhysicCollider {
public:
    void InstanceEffect() override;
};

}  // namespace Base::Physics
