#include "skills/DeadPoolForm2Event.h"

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
    {.event = "Skill2TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill2F2Pooler"), .anchor = 2},
    {.event = "Skill2",
     .kind = HandlerKind::Sweep,
     .pool = Own("skill2F2Pooler"),
     .effect = Own("effectSkill2F2Pooler"),
     .base = DamageBase::Skill2,
     .fraction = 0.25f,
     .push = PushRule::Never,
     .distance = 20.f,
     .duration = 1.f,
     .extra = Extra::Hit},
    {.event = "DamToTarget",
     .kind = HandlerKind::Hit,
     .effect = Shared("effectHitPooler"),
     .base = DamageBase::Skill2,
     .fraction = 0.25f,
     .push = PushRule::Never},
    {.event = "DamToTargetPush",
     .kind = HandlerKind::Hit,
     .effect = Shared("effectHitPooler"),
     .base = DamageBase::Skill2,
     .fraction = 0.25f,
     .push = PushRule::Always},
    {.event = "Skill3TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill3F2Pooler"), .anchor = 3},
    {.event = "DamToTarget3",
     .kind = HandlerKind::Hit,
     .effect = Shared("effectHitPooler"),
     .base = DamageBase::Skill3,
     .fraction = 1.f / 14.f,
     .push = PushRule::Never},
    {.event = "Skill3",
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill3F2Pooler"),
     .base = DamageBase::Skill3,
     .fraction = 1.f / 14.f,
     .push = PushRule::Always},
};

}  // namespace

DeadPoolForm2Event::DeadPoolForm2Event() : BaseAwakenSkill(kHandlers, &PoolLookup::of<DeadPoolPooler>) {}

std::span<const SkillHandler> DeadPoolForm2Event::Handlers() { return kHandlers; }

void DeadPoolForm2Event::InstanceAwake() { PoolLookup::load<DeadPoolPooler>(); }

void DeadPoolForm2Event::ChildLoadReference() { SetAnchors(7); }

}  // namespace Base::Characters
