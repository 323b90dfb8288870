#include "skills/DeadPoolEliteEvent.h"

#include "fight/poolers/DeadPoolCreepPooler.h"
#include "skills/PoolLookup.h"

namespace Base::Creeps {

namespace {

using Pooler_Creep::DeadPoolCreepPooler;

constexpr SkillHandler kHandlers[] = {
    {.event = "Skill1",
     .kind = HandlerKind::Bullet,
     .pool = Shared("skill1CreepPooler"),
     .base = DamageBase::Bullet,
     .fraction = 1.f,
     .push = PushRule::Collider},
    {.event = "Skill2TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill2ElitePooler"), .anchor = 2},
    {.event = "Skill2",
     .kind = HandlerKind::Bullet,
     .pool = Own("skill2ElitePooler"),
     .base = DamageBase::Skill2,
     .fraction = 1.f,
     .push = PushRule::Collider,
     .offset = {0, 0.25f}},
    {.event = "Skill3TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill3ElitePooler"), .anchor = 3},
    {.event = "DamToTarget3",
     .takesStt = true,
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill3ElitePooler"),
     .effectZero = Shared("effectHitPooler"),
     .base = DamageBase::Skill3,
     .fraction = 1.f / 3.f,
     .push = PushRule::SttNonZero},
};

}  // namespace

DeadPoolEliteEvent::DeadPoolEliteEvent() : BaseCreepSkill(kHandlers, &PoolLookup::of<DeadPoolCreepPooler>) {}

std::span<const SkillHandler> DeadPoolEliteEvent::Handlers() { return kHandlers; }

void DeadPoolEliteEvent::InstanceAwake() { PoolLookup::load<DeadPoolCreepPooler>(); }

void DeadPoolEliteEvent::ChildLoadReference() { SetAnchors(6); }

}  // namespace Base::Creeps
