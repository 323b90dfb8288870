/*
 * Runs the Loki elites' skills, sharing base and LokiCreepPooler with the creeps.
 */
#include "skills/LokiEliteEvent.h"

namespace Base::Creeps {

LokiEliteEvent::LokiEliteEvent() = default;

}  // namespace Base::Creeps
