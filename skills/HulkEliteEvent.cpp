/*
 * Runs the Hulk elites' skills; changes to HulkCreepPooler reach the creeps too.
 */
#include "skills/HulkEliteEvent.h"

namespace Base::Creeps {

HulkEliteEvent::HulkEliteEvent() = default;

}  // namespace Base::Creeps
