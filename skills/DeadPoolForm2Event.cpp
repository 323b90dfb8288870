/*
 * Runs the second form's skills on BaseAwakenSkill, with the first form's pool owner.
 */
#include "skills/DeadPoolForm2Event.h"

namespace Base::Characters {

DeadPoolForm2Event::DeadPoolForm2Event() = default;

}  // namespace Base::Characters
