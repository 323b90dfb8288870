/*
 * Runs the third form's skills; base and pool owner match the second form's.
 */
#include "skills/DoctorStrangeForm3Event.h"

namespace Base::Characters {

DoctorStrangeForm3Event::DoctorStrangeForm3Event() = default;

}  // namespace Base::Characters
