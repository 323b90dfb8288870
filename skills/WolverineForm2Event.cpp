/*
 * Being on BaseAwakenSkill moves its first charge anchor from 6 to 7.
 */
#include "skills/WolverineForm2Event.h"

namespace Base::Characters {

WolverineForm2Event::WolverineForm2Event() = default;

}  // namespace Base::Characters
