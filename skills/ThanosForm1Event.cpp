/*
 * Its pool names are looked up on ThanosPooler, which InstanceAwake loads.
 */
#include "skills/ThanosForm1Event.h"

namespace Base::Characters {

ThanosForm1Event::ThanosForm1Event() = default;

}  // namespace Base::Characters
