/*
 * Runs the IronMan elites' skills on the creeps' base and pool owner.
 */
#include "skills/IronManEliteEvent.h"

namespace Base::Creeps {

IronManEliteEvent::IronManEliteEvent() = default;

}  // namespace Base::Creeps
