#include "skills/WolverineForm1Event.h"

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
    {.event = "Skill2TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill2F1Pooler"), .anchor = 2},
    {.event = "DamToTarget",
     .takesStt = true,
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill2F1Pooler"),
     .base = DamageBase::Skill2,
     .fraction = 0.25f,
     .push = PushRule::SttNonZero},
    {.event = "DamToTarget3",
     .takesStt = true,
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill3F1Pooler"),
     .base = DamageBase::Skill3,
     .fraction = 1.f / 6.f,
     .push = PushRule::SttNonZero},
};

}  // namespace

WolverineForm1Event::WolverineForm1Event() : BaseForm1Skill(kHandlers, &PoolLookup::of<WolverinePooler>) {}

std::span<const SkillHandler> WolverineForm1Event::Handlers() { return kHandlers; }

void WolverineForm1Event::InstanceAwake() { PoolLookup::load<WolverinePooler>(); }

void WolverineForm1Event::ChildLoadReference() { SetAnchors(6); }

}  // namespace Base::Characters
