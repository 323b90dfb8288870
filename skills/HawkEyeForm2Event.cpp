/*
 * Runs the second form's skills on BaseAwakenSkill instead of BaseForm1Skill, keeping
 * HawkEyePooler.
 */
#include "skills/HawkEyeForm2Event.h"

namespace Base::Characters {

HawkEyeForm2Event::HawkEyeForm2Event() = default;

}  // namespace Base::Characters
