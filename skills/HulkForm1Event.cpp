/*
 * Runs the first form's skills on BaseForm1Skill, drawing on HulkPooler.
 */
#include "skills/HulkForm1Event.h"

namespace Base::Characters {

HulkForm1Event::HulkForm1Event() = default;

}  // namespace Base::Characters
