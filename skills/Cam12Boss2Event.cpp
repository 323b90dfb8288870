/*
 * Defaults the boss's constructor; TableScript ties it to Cam12Boss2Pooler.
 */
#include "skills/Cam12Boss2Event.h"

namespace Base::Creeps {

Cam12Boss2Event::Cam12Boss2Event() = default;

}  // namespace Base::Creeps
