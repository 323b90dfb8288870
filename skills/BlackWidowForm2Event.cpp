#include "skills/BlackWidowForm2Event.h"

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
    {.event = "Skill2TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill2F2Pooler"), .anchor = 2},
    {.event = "Skill2",
     .kind = HandlerKind::Bullet,
     .pool = Own("skill2F2PlayerPooler"),
     .enemyPool = Own("skill2F2EnemyPooler"),
     .base = DamageBase::Skill2,
     .fraction = 1.f,
     .push = PushRule::Collider,
     .notice = AiNotice::Other,
     .playShot = true},
    {.event = "Skill3TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill3F2Pooler"), .anchor = 3},
    {.event = "DamToTarget3",
     .takesStt = true,
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill3F2Pooler"),
     .effectZero = Shared("effectHitPooler"),
     .base = DamageBase::Skill3,
     .fraction = 1.f / 7.f,
     .push = PushRule::SttNonZero,
     .effectCasterScale = true},
};

}  // namespace

BlackWidowForm2Event::BlackWidowForm2Event() : BaseAwakenSkill(kHandlers, &PoolLookup::of<BlackWidowPooler>) {}

std::span<const SkillHandler> BlackWidowForm2Event::Handlers() { return kHandlers; }

void BlackWidowForm2Event::InstanceAwake() { PoolLookup::load<BlackWidowPooler>(); }

void BlackWidowForm2Event::ChildLoadReference() { SetAnchors(7); }

}  // namespace Base::Characters
