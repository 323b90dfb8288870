/*
 * Runs the third form's skills on the second form's base and pool owner.
 */
#include "skills/DeadPoolForm3Event.h"

namespace Base::Characters {

DeadPoolForm3Event::DeadPoolForm3Event() = default;

}  // namespace Base::Characters
