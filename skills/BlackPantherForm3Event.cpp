#include "skills/BlackPantherForm3Event.h"

#include "fight/poolers/BlackPantherPooler.h"
#include "skills/PoolLookup.h"

namespace Base::Characters {

namespace {

using Pooler::BlackPantherPooler;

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
    {.event = "DamToTarget1",
     .kind = HandlerKind::Hit,
     .effect = Shared("effectHitPooler"),
     .base = DamageBase::Skill2,
     .fraction = 0.25f,
     .push = PushRule::Never},
    {.event = "Skill2",
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill2F3Pooler"),
     .base = DamageBase::Skill2,
     .fraction = 0.75f,
     .push = PushRule::Always},
    {.event = "Skill3TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill3F3Pooler"), .anchor = 3},
    {.event = "DamToTarget3",
     .kind = HandlerKind::Hit,
     .effect = Shared("effectHitPooler"),
     .base = DamageBase::Skill3,
     .fraction = 0.1f,
     .push = PushRule::Never},
    {.event = "Skill3",
     .kind = HandlerKind::Hit,
     .effect = Shared("effectHitPooler"),
     .base = DamageBase::Skill3,
     .fraction = 0.5f,
     .push = PushRule::Always},
};

}  // namespace

BlackPantherForm3Event::BlackPantherForm3Event() : BaseAwakenSkill(kHandlers, &PoolLookup::of<BlackPantherPooler>) {}

std::span<const SkillHandler> BlackPantherForm3Event::Handlers() { return kHandlers; }

void BlackPantherForm3Event::InstanceAwake() { PoolLookup::load<BlackPantherPooler>(); }

void BlackPantherForm3Event::ChildLoadReference() { SetAnchors(7); }

}  // namespace Base::Characters
