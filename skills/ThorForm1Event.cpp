/*
 * TableScript supplies the behaviour: rows by class name, pools from ThorPooler.
 */
#include "skills/ThorForm1Event.h"

namespace Base::Characters {

ThorForm1Event::ThorForm1Event() = default;

}  // namespace Base::Characters
