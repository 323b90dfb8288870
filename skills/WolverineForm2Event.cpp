#include "skills/WolverineForm2Event.h"

#include "fight/poolers/WolverinePooler.h"
#include "skills/PoolLookup.h"

namespace Base::Characters {

namespace {

using Pooler::WolverinePooler;

constexpr SkillHandler kHandlers[] = {
    {.event = "Skill1",
     .kind = HandlerKind::Bullet,
     .pool = Own("skill1F1PlayerPooler"),
     .enemyPool = Own("skill1F1EnemyPooler"),
     .base = DamageBase::Bullet,
     .fraction = 1.f,
     .push = PushRule::Collider,
     .notice = AiNotice::Skill1},
    {.event = "Skill2TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill2F2Pooler"), .anchor = 2},
    {.event = "DamToTarget",
     .takesStt = true,
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill2F2Pooler"),
     .base = DamageBase::Skill2,
     .fraction = 1.f / 5.f,
     .push = PushRule::SttNonZero},
    {.event = "Skill3TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill3F2Pooler"), .anchor = 3},
    {.event = "DamToTarget3",
     .takesStt = true,
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill3F2Pooler"),
     .base = DamageBase::Skill3,
     .fraction = 1.f / 12.f,
     .push = PushRule::SttNonZero},
};

}  // namespace

WolverineForm2Event::WolverineForm2Event() : BaseAwakenSkill(kHandlers, &PoolLookup::of<WolverinePooler>) {}

std::span<const SkillHandler> WolverineForm2Event::Handlers() { return kHandlers; }

void WolverineForm2Event::InstanceAwake() { PoolLookup::load<WolverinePooler>(); }

void WolverineForm2Event::ChildLoadReference() { SetAnchors(7); }

}  // namespace Base::Characters
