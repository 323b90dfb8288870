/*
 * Hands each impact to the shared hit effect, with no condition.
 */
#include "fight/physics/ThorPhysic.h"

namespace Base::Physics {

void ThorPhysic::InstanceEffect() { ShowSharedHitEffect(); }

}  // namespace Base::Physics
