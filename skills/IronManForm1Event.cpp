/*
 * Runs the first form's skills on BaseForm1Skill, drawing on IronManPooler.
 */
#include "skills/IronManForm1Event.h"

namespace Base::Characters {

IronManForm1Event::IronManForm1Event() = default;

}  // namespace Base::Characters
