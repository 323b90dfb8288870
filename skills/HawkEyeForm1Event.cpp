/*
 * Runs the first form's skills on BaseForm1Skill, drawing on HawkEyePooler.
 */
#include "skills/HawkEyeForm1Event.h"

namespace Base::Characters {

HawkEyeForm1Event::HawkEyeForm1Event() = default;

}  // namespace Base::Characters
