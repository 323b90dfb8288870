/*
 * Runs the first form's skills through TableScript, on BaseForm1Skill and DeadPoolPooler.
 */
#include "skills/DeadPoolForm1Event.h"

namespace Base::Characters {

DeadPoolForm1Event::DeadPoolForm1Event() = default;

}  // namespace Base::Characters
