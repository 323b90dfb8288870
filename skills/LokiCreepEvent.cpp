/*
 * Runs the Loki creeps' skills through TableScript, on BaseCreepSkill and LokiCreepPooler.
 */
#include "skills/LokiCreepEvent.h"

namespace Base::Creeps {

LokiCreepEvent::LokiCreepEvent() = default;

}  // namespace Base::Creeps
