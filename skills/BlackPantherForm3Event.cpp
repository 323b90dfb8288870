/*
 * Defaults the constructor; activation and aura come from BaseAwakenSkill.
 */
#include "skills/BlackPantherForm3Event.h"

namespace Base::Characters {

BlackPantherForm3Event::BlackPantherForm3Event() = default;

}  // namespace Base::Characters
