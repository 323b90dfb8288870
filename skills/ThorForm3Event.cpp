/*
 * Its class name is the key to its rows, so renaming one means renaming both.
 */
#include "skills/ThorForm3Event.h"

namespace Base::Characters {

ThorForm3Event::ThorForm3Event() = default;

}  // namespace Base::Characters
