/*
 * Uses the shared hit effect for impacts and keeps no choice of its own.
 */
#include "fight/physics/WolverinePhysic.h"

namespace Base::Physics {

void WolverinePhysic::InstanceEffect() { ShowSharedHitEffect(); }

}  // namespace Base::Physics
