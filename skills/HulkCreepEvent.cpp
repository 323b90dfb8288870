/*
 * Runs the Hulk creeps' skills through TableScript, on BaseCreepSkill and HulkCreepPooler.
 */
#include "skills/HulkCreepEvent.h"

namespace Base::Creeps {

HulkCreepEvent::HulkCreepEvent() = default;

}  // namespace Base::Creeps
