/*
 * Defaults the boss's constructor; TableScript ties it to Cam13Boss2Pooler.
 */
#include "skills/Cam13Boss2Event.h"

namespace Base::Creeps {

Cam13Boss2Event::Cam13Boss2Event() = default;

}  // namespace Base::Creeps
