/*
 * Uses the creeps' pool owner, so its rows must name pools found there or shared.
 */
#include "skills/WolverineEliteEvent.h"

namespace Base::Creeps {

WolverineEliteEvent::WolverineEliteEvent() = default;

}  // namespace Base::Creeps
