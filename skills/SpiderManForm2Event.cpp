/*
 * As an awakened form it sets its charge anchors from child 7.
 */
#include "skills/SpiderManForm2Event.h"

namespace Base::Characters {

SpiderManForm2Event::SpiderManForm2Event() = default;

}  // namespace Base::Characters
