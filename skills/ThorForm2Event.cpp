/*
 * Rows come from data/skills.json, so its hits are changed there.
 */
#include "skills/ThorForm2Event.h"

namespace Base::Characters {

ThorForm2Event::ThorForm2Event() = default;

}  // namespace Base::Characters
