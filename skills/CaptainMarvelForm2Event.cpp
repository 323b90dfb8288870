/*
 * Defaults the constructor; BaseAwakenSkill beneath TableScript registers the awakened form.
 */
#include "skills/CaptainMarvelForm2Event.h"

namespace Base::Characters {

CaptainMarvelForm2Event::CaptainMarvelForm2Event() = default;

}  // namespace Base::Characters
