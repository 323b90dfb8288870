/*
 * Defaults the constructor; BaseForm1Skill handles registration and the awakening swap.
 */
#include "skills/BlackWidowForm1Event.h"

namespace Base::Characters {

BlackWidowForm1Event::BlackWidowForm1Event() = default;

}  // namespace Base::Characters
