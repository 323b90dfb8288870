/*
 * Runs the HawkEye creeps' skills through TableScript, on BaseCreepSkill and HawkEyeCreepPooler.
 */
#include "skills/HawkEyeCreepEvent.h"

namespace Base::Creeps {

HawkEyeCreepEvent::HawkEyeCreepEvent() = default;

}  // namespace Base::Creeps
