#include "skills/DeadPoolForm3Event.h"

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
    {.event = "Skill2TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill2F3Pooler"), .anchor = 2},
    {.event = "Skill2",
     .takesStt = true,
     .kind = HandlerKind::Bullet,
     .pool = Own("skill2F3PlayerPooler"),
     .enemyPool = Own("skill2F3EnemyPooler"),
     .base = DamageBase::Skill2,
     .fraction = 0.5f,
     .push = PushRule::SttNonZero,
     .notice = AiNotice::Other},
    {.event = "Skill3TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill3F3Pooler"), .anchor = 3},
    {.event = "DamToTarget3",
     .kind = HandlerKind::Hit,
     .effect = Shared("effectHitPooler"),
     .base = DamageBase::Skill3,
     .fraction = 1.f / 6.f,
     .push = PushRule::Never},
    {.event = "Skill3",
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill3F3Pooler"),
     .base = DamageBase::Skill3,
     .fraction = 1.f / 6.f,
     .push = PushRule::Always},
};

}  // namespace

DeadPoolForm3Event::DeadPoolForm3Event() : BaseAwakenSkill(kHandlers, &PoolLookup::of<DeadPoolPooler>) {}

std::span<const SkillHandler> DeadPoolForm3Event::Handlers() { return kHandlers; }

void DeadPoolForm3Event::InstanceAwake() { PoolLookup::load<DeadPoolPooler>(); }

void DeadPoolForm3Event::ChildLoadReference() { SetAnchors(7); }

}  // namespace Base::Characters
