#include "skills/Cam12Boss2Event.h"

#include "fight/poolers/Cam12Boss2Pooler.h"
#include "skills/PoolLookup.h"

namespace Base::Creeps {

namespace {

using Pooler_Creep::Cam12Boss2Pooler;

constexpr SkillHandler kHandlers[] = {
    {.event = "Skill1",
     .kind = HandlerKind::Bullet,
     .pool = Own("skill1Pooler"),
     .base = DamageBase::Bullet,
     .fraction = 1.f,
     .push = PushRule::Collider},
    {.event = "Skill2TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill2Pooler"), .anchor = 2},
    {.event = "DamToTarget",
     .takesStt = true,
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill2Pooler"),
     .effectZero = Shared("effectHitPooler"),
     .base = DamageBase::Skill2,
     .fraction = 0.5f,
     .push = PushRule::SttNonZero},
    {.event = "Skill3TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill3Pooler"), .anchor = 3},
    {.event = "DamToTarget3",
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill3Pooler"),
     .base = DamageBase::Skill3,
     .fraction = 1.f,
     .push = PushRule::Always,
     .effectSpot = Spot::Opponent},
};

}  // namespace

Cam12Boss2Event::Cam12Boss2Event() : BaseCreepSkill(kHandlers, &PoolLookup::of<Cam12Boss2Pooler>) {}

std::span<const SkillHandler> Cam12Boss2Event::Handlers() { return kHandlers; }

void Cam12Boss2Event::InstanceAwake() { PoolLookup::load<Cam12Boss2Pooler>(); }

void Cam12Boss2Event::ChildLoadReference() { SetAnchors(6); }

}  // namespace Base::Creeps
