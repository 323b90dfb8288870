/*
 * Runs the DeadPool creeps' skills through TableScript, on BaseCreepSkill and DeadPoolCreepPooler.
 */
#include "skills/DeadPoolCreepEvent.h"

namespace Base::Creeps {

DeadPoolCreepEvent::DeadPoolCreepEvent() = default;

}  // namespace Base::Creeps
