/*
 * Shows the pool manager's shared hit spark on each impact.
 */
#include "fight/physics/DefaultPhysic.h"

namespace Base::Physics {

void DefaultPhysic::InstanceEffect() { ShowSharedHitEffect(); }

}  // namespace Base::Physics
