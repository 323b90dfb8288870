#include "skills/BlackPantherForm2Event.h"

#include "fight/poolers/BlackPantherPooler.h"
#include "skills/PoolLookup.h"

namespace Base::Characters {

namespace {

using Pooler::BlackPantherPooler;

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
    {.event = "Skill2",
     .kind = HandlerKind::Bullet,
     .pool = Own("skill2F2PlayerPooler"),
     .enemyPool = Own("skill2F2EnemyPooler"),
     .base = DamageBase::Skill2,
     .fraction = 1.f,
     .push = PushRule::Collider,
     .notice = AiNotice::Other},
    {.event = "Skill3TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill3F2Pooler"), .anchor = 3},
    {.event = "DamToTarget3",
     .kind = HandlerKind::Hit,
     .effect = Shared("effectHitPooler"),
     .base = DamageBase::Skill3,
     .fraction = 0.1f,
     .push = PushRule::Never},
    {.event = "Skill3",
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill3F2Pooler"),
     .base = DamageBase::Skill3,
     .fraction = 0.5f,
     .push = PushRule::Always},
};

}  // namespace

BlackPantherForm2Event::BlackPantherForm2Event() : BaseAwakenSkill(kHandlers, &PoolLookup::of<BlackPantherPooler>) {}

std::span<const SkillHandler> BlackPantherForm2Event::Handlers() { return kHandlers; }

void BlackPantherForm2Event::InstanceAwake() { PoolLookup::load<BlackPantherPooler>(); }

void BlackPantherForm2Event::ChildLoadReference() { SetAnchors(7); }

}  // namespace Base::Characters
