/*
 * Defaults the constructor; awakening comes from BaseForm1Skill, beneath TableScript.
 */
#include "skills/BlackPantherForm1Event.h"

namespace Base::Characters {

BlackPantherForm1Event::BlackPantherForm1Event() = default;

}  // namespace Base::Characters
