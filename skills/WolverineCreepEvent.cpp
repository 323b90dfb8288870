/*
 * Rows reach BaseCreepSkill at construction, together with the WolverineCreepPooler lookup.
 */
#include "skills/WolverineCreepEvent.h"

namespace Base::Creeps {

WolverineCreepEvent::WolverineCreepEvent() = default;

}  // namespace Base::Creeps
