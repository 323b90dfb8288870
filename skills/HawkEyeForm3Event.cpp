/*
 * Runs the third form's skills on BaseAwakenSkill and the HawkEyePooler the other forms use.
 */
#include "skills/HawkEyeForm3Event.h"

namespace Base::Characters {

HawkEyeForm3Event::HawkEyeForm3Event() = default;

}  // namespace Base::Characters
