/*
 * Defaults the boss's constructor; BaseCreepSkill fixes it to the enemy side.
 */
#include "skills/Cam12Boss1Event.h"

namespace Base::Creeps {

Cam12Boss1Event::Cam12Boss1Event() = default;

}  // namespace Base::Creeps
