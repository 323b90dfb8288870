/*
 * Defaults the creep script's constructor; TableScript over BaseCreepSkill supplies the behaviour.
 */
#include "skills/BlackPantherCreepEvent.h"

namespace Base::Creeps {

BlackPantherCreepEvent::BlackPantherCreepEvent() = default;

}  // namespace Base::Creeps
