/*
 * Defaults the constructor; BaseForm1Skill supplies activation and the awakening events.
 */
#include "skills/CaptainAmericaForm1Event.h"

namespace Base::Characters {

CaptainAmericaForm1Event::CaptainAmericaForm1Event() = default;

}  // namespace Base::Characters
