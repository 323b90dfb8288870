/*
 * Differs from the second form only in the rows its class name selects.
 */
#include "skills/ThanosForm3Event.h"

namespace Base::Characters {

ThanosForm3Event::ThanosForm3Event() = default;

}  // namespace Base::Characters
