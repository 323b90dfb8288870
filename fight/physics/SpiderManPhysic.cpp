/*
 * Impacts go straight to the shared hit effect, without any choice.
 */
#include "fight/physics/SpiderManPhysic.h"

namespace Base::Physics {

void SpiderManPhysic::InstanceEffect() { ShowSharedHitEffect(); }

}  // namespace Base::Physics
