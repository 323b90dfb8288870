/*
 * Runs the HawkEye elites' skills from the creeps' pool owner, HawkEyeCreepPooler.
 */
#include "skills/HawkEyeEliteEvent.h"

namespace Base::Creeps {

HawkEyeEliteEvent::HawkEyeEliteEvent() = default;

}  // namespace Base::Creeps
