#include "skills/LokiEliteEvent.h"

#include "fight/poolers/LokiCreepPooler.h"
#include "skills/PoolLookup.h"

namespace Base::Creeps {

namespace {

using Pooler_Creep::LokiCreepPooler;

constexpr SkillHandler kHandlers[] = {
    {.event = "Skill1",
     .kind = HandlerKind::Bullet,
     .pool = Shared("skill1CreepPooler"),
     .base = DamageBase::Bullet,
     .fraction = 1.f,
     .push = PushRule::Collider},
    {.event = "Skill2TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill2ElitePooler"), .anchor = 2},
    {.event = "Skill2",
     .takesStt = true,
     .kind = HandlerKind::Bullet,
     .pool = Own("skill2ElitePooler"),
     .base = DamageBase::Skill2,
     .fraction = 1.f / 3.f,
     .push = PushRule::SttNonZero},
    {.event = "Skill3TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill3ElitePooler"), .anchor = 3},
    {.event = "Skill3",
     .kind = HandlerKind::Bullet,
     .pool = Own("skill3ElitePooler"),
     .base = DamageBase::Skill3,
     .fraction = 1.f,
     .push = PushRule::Collider},
};

}  // namespace

LokiEliteEvent::LokiEliteEvent() : BaseCreepSkill(kHandlers, &PoolLookup::of<LokiCreepPooler>) {}

std::span<const SkillHandler> LokiEliteEvent::Handlers() { return kHandlers; }

void LokiEliteEvent::InstanceAwake() { PoolLookup::load<LokiCreepPooler>(); }

void LokiEliteEvent::ChildLoadReference() { SetAnchors(6); }

}  // namespace Base::Creeps
