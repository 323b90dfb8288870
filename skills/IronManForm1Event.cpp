#include "skills/IronManForm1Event.h"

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
    {.event = "Skill2TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill2F1Pooler"), .anchor = 2},
    {.event = "Skill2Instance",
     .kind = HandlerKind::Aim,
     .pool = Own("skill2F1Pooler"),
     .spot = Spot::Caster,
     .offset = {1.f, 1.25f},
     .scaling = Scaling::CasterXY,
     .aim = Aiming::Tilt},
    {.event = "DamToTarget",
     .takesStt = true,
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill2F1Pooler"),
     .base = DamageBase::Skill2,
     .fraction = 1.f / 3.f,
     .push = PushRule::SttNonZero},
    {.event = "Skill3TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill3F1Pooler"), .anchor = 3},
    {.event = "Skill3Instance",
     .kind = HandlerKind::Aim,
     .pool = Own("skill3F1Pooler"),
     .spot = Spot::Caster,
     .offset = {-1.f, 1.25f},
     .scaling = Scaling::CasterXY,
     .aim = Aiming::Chest},
    {.event = "Skill3",
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill3F1Pooler"),
     .base = DamageBase::Skill3,
     .fraction = 1.f,
     .push = PushRule::Always},
};

}  // namespace

IronManForm1Event::IronManForm1Event() : BaseForm1Skill(kHandlers, &PoolLookup::of<IronManPooler>) {}

std::span<const SkillHandler> IronManForm1Event::Handlers() { return kHandlers; }

void IronManForm1Event::InstanceAwake() { PoolLookup::load<IronManPooler>(); }

void IronManForm1Event::ChildLoadReference() { SetAnchors(6); }

}  // namespace Base::Characters
