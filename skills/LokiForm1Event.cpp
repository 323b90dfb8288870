/*
 * Runs the first form's skills on BaseForm1Skill, drawing on LokiPooler.
 */
#include "skills/LokiForm1Event.h"

namespace Base::Characters {

LokiForm1Event::LokiForm1Event() = default;

}  // namespace Base::Characters
