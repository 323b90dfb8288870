/*
 * Defaults the constructor; BaseAwakenSkill registers the form and plays its aura.
 */
#include "skills/BlackWidowForm2Event.h"

namespace Base::Characters {

BlackWidowForm2Event::BlackWidowForm2Event() = default;

}  // namespace Base::Characters
