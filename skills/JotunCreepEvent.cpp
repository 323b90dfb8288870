/*
 * Runs the Jotun creeps' skills through TableScript, on BaseCreepSkill and JotunCreepPooler.
 */
#include "skills/JotunCreepEvent.h"

namespace Base::Creeps {

JotunCreepEvent::JotunCreepEvent() = default;

}  // namespace Base::Creeps
