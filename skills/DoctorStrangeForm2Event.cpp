/*
 * Runs the second form's skills on BaseAwakenSkill, while still drawing on DoctorStrangePooler.
 */
#include "skills/DoctorStrangeForm2Event.h"

namespace Base::Characters {

DoctorStrangeForm2Event::DoctorStrangeForm2Event() = default;

}  // namespace Base::Characters
