/*
 * Defaults the creep script's constructor; its pooler type also serves the elites.
 */
#include "skills/CaptainAmericaCreepEvent.h"

namespace Base::Creeps {

CaptainAmericaCreepEvent::CaptainAmericaCreepEvent() = default;

}  // namespace Base::Creeps
