#include "skills/IronManEliteEvent.h"

#include "fight/poolers/IronManCreepPooler.h"
#include "skills/PoolLookup.h"

namespace Base::Creeps {

namespace {

using Pooler_Creep::IronManCreepPooler;

constexpr SkillHandler kHandlers[] = {
    {.event = "Skill1",
     .kind = HandlerKind::Bullet,
     .pool = Shared("skill1CreepPooler"),
     .base = DamageBase::Bullet,
     .fraction = 1.f,
     .push = PushRule::Collider},
    {.event = "Skill2TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill2CreepPooler"), .anchor = 2},
    {.event = "Skill2",
     .takesStt = true,
     .kind = HandlerKind::Bullet,
     .pool = Own("skill2CreepPooler"),
     .base = DamageBase::Skill2,
     .fraction = 1.f / 3.f,
     .push = PushRule::SttNonZero,
     .offset = {0, 0.1f}},
    {.event = "Skill3TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill3ElitePooler"), .anchor = 3},
    {.event = "Skill3Instance",
     .kind = HandlerKind::Aim,
     .pool = Own("skill3ElitePooler"),
     .spot = Spot::Caster,
     .offset = {0.5f, 1.5f},
     .scaling = Scaling::CasterXY,
     .aim = Aiming::Chest},
    {.event = "Skill3",
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill3ElitePooler"),
     .base = DamageBase::Skill3,
     .fraction = 1.f,
     .push = PushRule::Always},
};

}  // namespace

IronManEliteEvent::IronManEliteEvent() : BaseCreepSkill(kHandlers, &PoolLookup::of<IronManCreepPooler>) {}

std::span<const SkillHandler> IronManEliteEvent::Handlers() { return kHandlers; }

void IronManEliteEvent::InstanceAwake() { PoolLookup::load<IronManCreepPooler>(); }

void IronManEliteEvent::ChildLoadReference() { SetAnchors(6); }

}  // namespace Base::Creeps
