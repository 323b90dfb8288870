#include "skills/BlackWidowForm1Event.h"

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
    {.event = "Skill2TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill2F1Pooler"), .anchor = 2},
    {.event = "Skill2",
     .takesStt = true,
     .kind = HandlerKind::Bullet,
     .pool = Own("skill2F1PlayerPooler"),
     .enemyPool = Own("skill2F1EnemyPooler"),
     .base = DamageBase::Skill2,
     .fraction = 1.f / 6.f,
     .push = PushRule::SttNonZero,
     .notice = AiNotice::Other,
     .playShot = true},
    {.event = "Skill3TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill3F1Pooler"), .anchor = 3},
    {.event = "DamToTarget3",
     .takesStt = true,
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill3F1Pooler"),
     .effectZero = Shared("effectHitPooler"),
     .base = DamageBase::Skill3,
     .fraction = 1.f / 3.f,
     .push = PushRule::SttNonZero,
     .effectCasterScale = true},
};

}  // namespace

BlackWidowForm1Event::BlackWidowForm1Event() : BaseForm1Skill(kHandlers, &PoolLookup::of<BlackWidowPooler>) {}

std::span<const SkillHandler> BlackWidowForm1Event::Handlers() { return kHandlers; }

void BlackWidowForm1Event::InstanceAwake() { PoolLookup::load<BlackWidowPooler>(); }

void BlackWidowForm1Event::ChildLoadReference() { SetAnchors(6); }

}  // namespace Base::Characters
