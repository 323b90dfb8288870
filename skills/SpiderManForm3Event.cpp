/*
 * Same base and pool owner as the second form, with rows of its own.
 */
#include "skills/SpiderManForm3Event.h"

namespace Base::Characters {

SpiderManForm3Event::SpiderManForm3Event() = default;

}  // namespace Base::Characters
