/*
 * Shares its pool owner with the SpiderMan creeps; only the rows differ.
 */
#include "skills/SpiderManEliteEvent.h"

namespace Base::Creeps {

SpiderManEliteEvent::SpiderManEliteEvent() = default;

}  // namespace Base::Creeps
