/*
 * Shares WolverinePooler with the other two forms; its rows are its own.
 */
#include "skills/WolverineForm3Event.h"

namespace Base::Characters {

WolverineForm3Event::WolverineForm3Event() = default;

}  // namespace Base::Characters
