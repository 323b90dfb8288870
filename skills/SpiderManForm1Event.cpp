/*
 * Built by TableScript, which passes BaseForm1Skill the rows and SpiderManPooler's lookup.
 */
#include "skills/SpiderManForm1Event.h"

namespace Base::Characters {

SpiderManForm1Event::SpiderManForm1Event() = default;

}  // namespace Base::Characters
