/*
 * Construction hands BaseCreepSkill the rows filed under this class's name.
 */
#include "skills/SpiderManCreepEvent.h"

namespace Base::Creeps {

SpiderManCreepEvent::SpiderManCreepEvent() = default;

}  // namespace Base::Creeps
