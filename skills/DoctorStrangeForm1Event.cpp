/*
 * Runs the first form's skills on BaseForm1Skill, drawing on DoctorStrangePooler.
 */
#include "skills/DoctorStrangeForm1Event.h"

namespace Base::Characters {

DoctorStrangeForm1Event::DoctorStrangeForm1Event() = default;

}  // namespace Base::Characters
