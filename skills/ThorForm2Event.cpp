#include "skills/ThorForm2Event.h"

#include "fight/poolers/ThorPooler.h"
#include "skills/PoolLookup.h"

namespace Base::Characters {

namespace {

using Pooler::ThorPooler;

constexpr SkillHandler kHandlers[] = {
    {.event = "Skill1",
     .kind = HandlerKind::Bullet,
     .pool = Own("skill1F1PlayerPooler"),
     .enemyPool = Own("skill1F1EnemyPooler"),
     .base = DamageBase::Bullet,
     .fraction = 1.f,
     .push = PushRule::Collider,
     .notice = AiNotice::Skill1},
    {.event = "DamToTarget",
     .kind = HandlerKind::Hit,
     .effect = Shared("effectHitPooler"),
     .base = DamageBase::Skill2,
     .fraction = 0.5f,
     .push = PushRule::Never},
    {.event = "Skill2",
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill2F2Pooler"),
     .base = DamageBase::Skill2,
     .fraction = 0.5f,
     .push = PushRule::Always},
    {.event = "Skill3TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill3F2Pooler"), .anchor = 3},
    {.event = "DamToTarget3",
     .takesStt = true,
     .kind = HandlerKind::Hit,
     .pool = Own("skill3F2Pooler"),
     .effect = Own("effectSkill3F2Pooler"),
     .base = DamageBase::Skill3,
     .fraction = 0.25f,
     .push = PushRule::SttNonZero,
     .distance = 10.f,
     .duration = 0.25f,
     .extra = Extra::Sweep},
};

}  // namespace

ThorForm2Event::ThorForm2Event() : BaseAwakenSkill(kHandlers, &PoolLookup::of<ThorPooler>) {}

std::span<const SkillHandler> ThorForm2Event::Handlers() { return kHandlers; }

void ThorForm2Event::InstanceAwake() { PoolLookup::load<ThorPooler>(); }

void ThorForm2Event::ChildLoadReference() { SetAnchors(7); }

}  // namespace Base::Characters
