/*
 * The impact effect is the shared one, with no pool looked up here.
 */
#include "fight/physics/LokiPhysic.h"

namespace Base::Physics {

void LokiPhysic::InstanceEffect() { ShowSharedHitEffect(); }

}  // namespace Base::Physics
