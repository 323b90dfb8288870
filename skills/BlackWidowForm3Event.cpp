#include "skills/BlackWidowForm3Event.h"

#include "fight/poolers/BlackWidowPooler.h"
#include "skills/PoolLookup.h"

namespace Base::Characters {

namespace {

using Pooler::BlackWidowPooler;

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
    {.event = "DamToTarget",
     .takesStt = true,
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill2FinalF3Pooler"),
     .effectZero = Own("effectSkill2F3Pooler"),
     .base = DamageBase::Skill2,
     .fraction = 1.f / 3.f,
     .push = PushRule::SttNonZero,
     .effectCasterScale = true},
    {.event = "Skill3TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill3F3Pooler"), .anchor = 3},
    {.event = "DamToTarget3",
     .takesStt = true,
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill3F3Pooler"),
     .effectZero = Shared("effectHitPooler"),
     .base = DamageBase::Skill3,
     .fraction = 1.f / 13.f,
     .push = PushRule::SttNonZero},
};

}  // namespace

BlackWidowForm3Event::BlackWidowForm3Event() : BaseAwakenSkill(kHandlers, &PoolLookup::of<BlackWidowPooler>) {}

std::span<const SkillHandler> BlackWidowForm3Event::Handlers() { return kHandlers; }

void BlackWidowForm3Event::InstanceAwake() { PoolLookup::load<BlackWidowPooler>(); }

void BlackWidowForm3Event::ChildLoadReference() { SetAnchors(7); }

}  // namespace Base::Characters
