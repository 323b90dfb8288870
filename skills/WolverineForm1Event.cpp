/*
 * Handlers() finds its rows by class name; WolverinePooler provides the pools.
 */
#include "skills/WolverineForm1Event.h"

namespace Base::Characters {

WolverineForm1Event::WolverineForm1Event() = default;

}  // namespace Base::Characters
