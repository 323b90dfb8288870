#include "skills/IronManCreepEvent.h"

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
};

}  // namespace

IronManCreepEvent::IronManCreepEvent() : BaseCreepSkill(kHandlers, &PoolLookup::of<IronManCreepPooler>) {}

std::span<const SkillHandler> IronManCreepEvent::Handlers() { return kHandlers; }

void IronManCreepEvent::InstanceAwake() { PoolLookup::load<IronManCreepPooler>(); }

void IronManCreepEvent::ChildLoadReference() { SetAnchors(6); }

}  // namespace Base::Creeps
