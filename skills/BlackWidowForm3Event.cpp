/*
 * Defaults the constructor; this form shares BlackWidowPooler with the other two.
 */
#include "skills/BlackWidowForm3Event.h"

namespace Base::Characters {

BlackWidowForm3Event::BlackWidowForm3Event() = default;

}  // namespace Base::Characters
