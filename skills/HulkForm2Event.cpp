/*
 * Runs the second form's skills on BaseAwakenSkill, sharing HulkPooler with the first form.
 */
#include "skills/HulkForm2Event.h"

namespace Base::Characters {

HulkForm2Event::HulkForm2Event() = default;

}  // namespace Base::Characters
