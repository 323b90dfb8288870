/*
 * Runs the DoctorStrange creeps' skills through TableScript, on BaseCreepSkill and
 * DoctorStrangeCreepPooler.
 */
#include "skills/DoctorStrangeCreepEvent.h"

namespace Base::Creeps {

DoctorStrangeCreepEvent::DoctorStrangeCreepEvent() = default;

}  // namespace Base::Creeps
