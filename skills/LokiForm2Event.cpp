/*
 * Runs the second form's skills on BaseAwakenSkill, with the first form's LokiPooler.
 */
#include "skills/LokiForm2Event.h"

namespace Base::Characters {

LokiForm2Event::LokiForm2Event() = default;

}  // namespace Base::Characters
