/*
 * Runs the IronMan creeps' skills through TableScript, on BaseCreepSkill and IronManCreepPooler.
 */
#include "skills/IronManCreepEvent.h"

namespace Base::Creeps {

IronManCreepEvent::IronManCreepEvent() = default;

}  // namespace Base::Creeps
