/*
 * Every impact gets the shared hit effect; no species is consulted.
 */
#include "fight/physics/IronManPhysic.h"

namespace Base::Physics {

void IronManPhysic::InstanceEffect() { ShowSharedHitEffect(); }

}  // namespace Base::Physics
