/*
 * Runs the Jotun elites' skills through SpeciesScript, not TableScript, on the creeps' pool owner.
 */
#include "skills/JotunEliteEvent.h"

namespace Base::Creeps {

JotunEliteEvent::JotunEliteEvent() = default;

}  // namespace Base::Creeps
