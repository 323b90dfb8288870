/*
 * Defaults the constructor; BaseForm1Skill beneath TableScript handles the awakening.
 */
#include "skills/CaptainMarvelForm1Event.h"

namespace Base::Characters {

CaptainMarvelForm1Event::CaptainMarvelForm1Event() = default;

}  // namespace Base::Characters
