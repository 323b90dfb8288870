/*
 * Runs the DoctorStrange elites' skills, sharing DoctorStrangeCreepPooler with the creeps.
 */
#include "skills/DoctorStrangeEliteEvent.h"

namespace Base::Creeps {

DoctorStrangeEliteEvent::DoctorStrangeEliteEvent() = default;

}  // namespace Base::Creeps
