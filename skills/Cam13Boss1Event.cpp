/*
 * Defaults the boss's constructor; BaseCreepSkill registers it without a transformation.
 */
#include "skills/Cam13Boss1Event.h"

namespace Base::Creeps {

Cam13Boss1Event::Cam13Boss1Event() = default;

}  // namespace Base::Creeps
