/*
 * Runs the third form's skills on BaseAwakenSkill, with the LokiPooler that serves the other
 * forms.
 */
#include "skills/LokiForm3Event.h"

namespace Base::Characters {

LokiForm3Event::LokiForm3Event() = default;

}  // namespace Base::Characters
