/*
 * Runs the DeadPool elites' skills on the same base and pool owner as the creeps.
 */
#include "skills/DeadPoolEliteEvent.h"

namespace Base::Creeps {

DeadPoolEliteEvent::DeadPoolEliteEvent() = default;

}  // namespace Base::Creeps
