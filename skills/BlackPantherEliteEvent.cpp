/*
 * Defaults the elite script's constructor; its behaviour comes from SpeciesScript.
 */
#include "skills/BlackPantherEliteEvent.h"

namespace Base::Creeps {

BlackPantherEliteEvent::BlackPantherEliteEvent() = default;

}  // namespace Base::Creeps
