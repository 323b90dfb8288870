#include "skills/DeadPoolCreepEvent.h"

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
    {.event = "Skill2TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill2CreepPooler"), .anchor = 2},
    {.event = "Skill2",
     .takesStt = true,
     .kind = HandlerKind::Bullet,
     .pool = Own("skill2CreepPooler"),
     .base = DamageBase::Skill2,
     .fraction = 0.5f,
     .push = PushRule::SttNonZero},
};

}  // namespace

DeadPoolCreepEvent::DeadPoolCreepEvent() : BaseCreepSkill(kHandlers, &PoolLookup::of<DeadPoolCreepPooler>) {}

std::span<const SkillHandler> DeadPoolCreepEvent::Handlers() { return kHandlers; }

void DeadPoolCreepEvent::InstanceAwake() { PoolLookup::load<DeadPoolCreepPooler>(); }

void DeadPoolCreepEvent::ChildLoadReference() { SetAnchors(6); }

}  // namespace Base::Creeps
