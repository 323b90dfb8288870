/*
 * Runs the second form's skills on BaseAwakenSkill, with IronManPooler as in the first form.
 */
#include "skills/IronManForm2Event.h"

namespace Base::Characters {

IronManForm2Event::IronManForm2Event() = default;

}  // namespace Base::Characters
