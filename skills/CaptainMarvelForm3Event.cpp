/*
 * Adds no behaviour of its own: what the script does comes from its TableScript base.
 */
#include "skills/CaptainMarvelForm3Event.h"

namespace Base::Characters {

CaptainMarvelForm3Event::CaptainMarvelForm3Event() = default;

}  // namespace Base::Characters
