/*
 * Starts on Elite1's rows; each enable copies in those of eliteSpecies before the base's onEnable.
 */
#include "skills/ThanosEliteEvent.h"

namespace Base::Creeps {

ThanosEliteEvent::ThanosEliteEvent() = default;

}  // namespace Base::Creeps
