/*
 * Defaults the constructor; this form shares CaptainAmericaPooler with the other two.
 */
#include "skills/CaptainAmericaForm3Event.h"

namespace Base::Characters {

CaptainAmericaForm3Event::CaptainAmericaForm3Event() = default;

}  // namespace Base::Characters
