#include "skills/WolverineEliteEvent.h"

#include "fight/poolers/WolverineCreepPooler.h"
#include "skills/PoolLookup.h"

namespace Base::Creeps {

namespace {

using Pooler_Creep::WolverineCreepPooler;

constexpr SkillHandler kHandlers[] = {
    {.event = "Skill1",
     .kind = HandlerKind::Bullet,
     .pool = Shared("skill1CreepPooler"),
     .base = DamageBase::Bullet,
     .fraction = 1.f,
     .push = PushRule::Collider},
    {.event = "Skill2TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill2ElitePooler"), .anchor = 2},
    {.event = "DamToTarget",
     .takesStt = true,
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill2ElitePooler"),
     .effectZero = Shared("effectHitPooler"),
     .base = DamageBase::Skill2,
     .fraction = 0.5f,
     .push = PushRule::SttNonZero},
    {.event = "Skill3TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill3ElitePooler"), .anchor = 3},
    {.event = "DamToTarget3",
     .takesStt = true,
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill3ElitePooler"),
     .effectZero = Shared("effectHitPooler"),
     .base = DamageBase::Skill3,
     .fraction = 0.2f,
     .push = PushRule::SttNonZero},
};

}  // namespace

WolverineEliteEvent::WolverineEliteEvent() : BaseCreepSkill(kHandlers, &PoolLookup::of<WolverineCreepPooler>) {}

std::span<const SkillHandler> WolverineEliteEvent::Handlers() { return kHandlers; }

void WolverineEliteEvent::InstanceAwake() { PoolLookup::load<WolverineCreepPooler>(); }

void WolverineEliteEvent::ChildLoadReference() { SetAnchors(6); }

}  // namespace Base::Creeps
