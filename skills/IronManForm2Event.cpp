#include "skills/IronManForm2Event.h"

#include "fight/poolers/IronManPooler.h"
#include "skills/PoolLookup.h"

namespace Base::Characters {

namespace {

using Pooler::IronManPooler;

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
     .effect = Own("effectSkill2F2Pooler"),
     .base = DamageBase::Skill2,
     .fraction = 1.f,
     .push = PushRule::Always},
    {.event = "Skill3TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill3F2Pooler"), .anchor = 3},
    {.event = "Skill3Instance",
     .kind = HandlerKind::Aim,
     .pool = Own("skill3F2Pooler"),
     .spot = Spot::Caster,
     .offset = {0.5f, 1.5f},
     .scaling = Scaling::CasterXY,
     .aim = Aiming::Chest},
    {.event = "Skill3",
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill3F2Pooler"),
     .base = DamageBase::Skill3,
     .fraction = 1.f,
     .push = PushRule::Always},
};

}  // namespace

IronManForm2Event::IronManForm2Event() : BaseAwakenSkill(kHandlers, &PoolLookup::of<IronManPooler>) {}

std::span<const SkillHandler> IronManForm2Event::Handlers() { return kHandlers; }

void IronManForm2Event::InstanceAwake() { PoolLookup::load<IronManPooler>(); }

void IronManForm2Event::ChildLoadReference() { SetAnchors(7); }

}  // namespace Base::Characters
