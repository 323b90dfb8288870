#include "skills/IronManForm3Event.h"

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
    {.event = "Skill2TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill2F3Pooler"), .anchor = 2},
    {.event = "Skill2Instance",
     .kind = HandlerKind::Aim,
     .pool = Own("skill2F3Pooler"),
     .spot = Spot::Caster,
     .offset = {-1.f, 3.5f},
     .scaling = Scaling::CasterXY,
     .aim = Aiming::Chest},
    {.event = "Skill2",
     .takesStt = true,
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill2F3Pooler"),
     .base = DamageBase::Skill2,
     .fraction = 1.f,
     .push = PushRule::SttNonZero},
    {.event = "Skill3TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill3F3Pooler"), .anchor = 3},
    {.event = "Skill3Instance",
     .kind = HandlerKind::Visual,
     .pool = Own("skill3F3Pooler"),
     .spot = Spot::Caster,
     .scaling = Scaling::Caster,
     .setsPos = true},
    {.event = "Skill3",
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill3F3Pooler"),
     .base = DamageBase::Skill3,
     .fraction = 1.f,
     .push = PushRule::Always},
};

}  // namespace

IronManForm3Event::IronManForm3Event() : BaseAwakenSkill(kHandlers, &PoolLookup::of<IronManPooler>) {}

std::span<const SkillHandler> IronManForm3Event::Handlers() { return kHandlers; }

void IronManForm3Event::InstanceAwake() { PoolLookup::load<IronManPooler>(); }

void IronManForm3Event::ChildLoadReference() { SetAnchors(7); }

}  // namespace Base::Characters
