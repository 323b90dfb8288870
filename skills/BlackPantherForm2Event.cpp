/*
 * Defaults the constructor; BaseAwakenSkill registers this form as already awakened.
 */
#include "skills/BlackPantherForm2Event.h"

namespace Base::Characters {

BlackPantherForm2Event::BlackPantherForm2Event() = default;

}  // namespace Base::Characters
