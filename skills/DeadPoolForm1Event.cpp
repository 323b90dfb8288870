#include "skills/DeadPoolForm1Event.h"

#include "fight/poolers/DeadPoolPooler.h"
#include "skills/PoolLookup.h"

namespace Base::Characters {

namespace {

using Pooler::DeadPoolPooler;

constexpr SkillHandler kHandlers[] = {
    {.event = "Skill1",
     .kind = HandlerKind::Bullet,
     .pool = Own("skill1PlayerPooler"),
     .enemyPool = Own("skill1EnemyPooler"),
     .base = DamageBase::Bullet,
     .fraction = 1.f,
     .push = PushRule::Collider,
     .notice = AiNotice::Skill1},
    {.event = "Skill2TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill2F1Pooler"), .anchor = 2},
    {.event = "Skill2",
     .takesStt = true,
     .kind = HandlerKind::Bullet,
     .pool = Own("skill2F1PlayerPooler"),
     .enemyPool = Own("skill2F1EnemyPooler"),
     .base = DamageBase::Skill2,
     .fraction = 1.f / 6.f,
     .push = PushRule::SttNonZero,
     .notice = AiNotice::Other},
    {.event = "Skill3TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill3F1Pooler"), .anchor = 3},
    {.event = "DamToTarget3",
     .kind = HandlerKind::Hit,
     .effect = Shared("effectHitPooler"),
     .base = DamageBase::Skill3,
     .fraction = 1.f / 15.f,
     .push = PushRule::Never},
    {.event = "Skill3",
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill3F1Pooler"),
     .base = DamageBase::Skill3,
     .fraction = 1.f / 15.f,
     .push = PushRule::Always},
};

}  // namespace

DeadPoolForm1Event::DeadPoolForm1Event() : BaseForm1Skill(kHandlers, &PoolLookup::of<DeadPoolPooler>) {}

std::span<const SkillHandler> DeadPoolForm1Event::Handlers() { return kHandlers; }

void DeadPoolForm1Event::InstanceAwake() { PoolLookup::load<DeadPoolPooler>(); }

void DeadPoolForm1Event::ChildLoadReference() { SetAnchors(6); }

}  // namespace Base::Characters
