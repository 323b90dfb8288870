/*
 * Runs the third form's skills; changes to HulkPooler reach the other two forms too.
 */
#include "skills/HulkForm3Event.h"

namespace Base::Characters {

HulkForm3Event::HulkForm3Event() = default;

}  // namespace Base::Characters
