/*
 * Shows the shared hit effect on impact, needing no pool owner.
 */
#include "fight/physics/HulkPhysic.h"

namespace Base::Physics {

void HulkPhysic::InstanceEffect() { ShowSharedHitEffect(); }

}  // namespace Base::Physics
