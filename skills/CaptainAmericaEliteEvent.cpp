/*
 * Defaults the elite script's constructor; it uses TableScript, not SpeciesScript.
 */
#include "skills/CaptainAmericaEliteEvent.h"

namespace Base::Creeps {

CaptainAmericaEliteEvent::CaptainAmericaEliteEvent() = default;

}  // namespace Base::Creeps
