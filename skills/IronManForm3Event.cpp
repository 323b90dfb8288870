/*
 * Runs the third form's skills on BaseAwakenSkill, from the pool owner shared by the three forms.
 */
#include "skills/IronManForm3Event.h"

namespace Base::Characters {

IronManForm3Event::IronManForm3Event() = default;

}  // namespace Base::Characters
