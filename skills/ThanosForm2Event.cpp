/*
 * Draws on the first form's pool owner, but anchors from child 7.
 */
#include "skills/ThanosForm2Event.h"

namespace Base::Characters {

ThanosForm2Event::ThanosForm2Event() = default;

}  // namespace Base::Characters
