#include "skills/WolverineCreepEvent.h"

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
    {.event = "Skill2TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill2CreepPooler"), .anchor = 2},
    {.event = "DamToTarget",
     .takesStt = true,
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill2CreepPooler"),
     .effectZero = Shared("effectHitPooler"),
     .base = DamageBase::Skill2,
     .fraction = 0.5f,
     .push = PushRule::SttNonZero},
};

}  // namespace

WolverineCreepEvent::WolverineCreepEvent() : BaseCreepSkill(kHandlers, &PoolLookup::of<WolverineCreepPooler>) {}

std::span<const SkillHandler> WolverineCreepEvent::Handlers() { return kHandlers; }

void WolverineCreepEvent::InstanceAwake() { PoolLookup::load<WolverineCreepPooler>(); }

void WolverineCreepEvent::ChildLoadReference() { SetAnchors(6); }

}  // namespace Base::Creeps
