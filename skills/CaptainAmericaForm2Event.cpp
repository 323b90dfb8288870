/*
 * Defaults the constructor; BaseAwakenSkill supplies activation, with no awakening events.
 */
#include "skills/CaptainAmericaForm2Event.h"

namespace Base::Characters {

CaptainAmericaForm2Event::CaptainAmericaForm2Event() = default;

}  // namespace Base::Characters
