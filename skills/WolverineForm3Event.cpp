#include "skills/WolverineForm3Event.h"

#include "fight/poolers/WolverinePooler.h"
#include "skills/PoolLookup.h"

namespace Base::Characters {

namespace {

using Pooler::WolverinePooler;

constexpr SkillHandler kHandlers[] = {
    {.event = "Skill1",
     .kind = HandlerKind::Bullet,
     .pool = Own("skill1F3PlayerPooler"),
     .enemyPool = Own("skill1F3EnemyPooler"),
     .base = DamageBase::Bullet,
     .fraction = 1.f,
     .push = PushRule::Collider,
     .notice = AiNotice::Skill1},
    {.event = "Skill2TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill2F3Pooler"), .anchor = 2},
    {.event = "DamToTarget",
     .takesStt = true,
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill2F3Pooler"),
     .base = DamageBase::Skill2,
     .fraction = 1.f,
     .push = PushRule::SttNonZero,
     .effectSpot = Spot::Opponent},
    {.event = "Skill3TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill3F3Pooler"), .anchor = 3},
    {.event = "DamToTarget3",
     .takesStt = true,
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill3F3Pooler"),
     .base = DamageBase::Skill3,
     .fraction = 0.0625f,
     .push = PushRule::SttNonZero},
};

}  // namespace

WolverineForm3Event::WolverineForm3Event() : BaseAwakenSkill(kHandlers, &PoolLookup::of<WolverinePooler>) {}

std::span<const SkillHandler> WolverineForm3Event::Handlers() { return kHandlers; }

void WolverineForm3Event::InstanceAwake() { PoolLookup::load<WolverinePooler>(); }

void WolverineForm3Event::ChildLoadReference() { SetAnchors(7); }

}  // namespace Base::Characters
