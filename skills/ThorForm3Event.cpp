#include "skills/ThorForm3Event.h"

#include "fight/poolers/ThorPooler.h"
#include "skills/PoolLookup.h"

namespace Base::Characters {

namespace {

using Pooler::ThorPooler;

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
    {.event = "Skill2",
     .kind = HandlerKind::Visual,
     .pool = Own("skill2F3Pooler"),
     .spot = Spot::Chest,
     .scaling = Scaling::Keep},
    {.event = "DamToTarget",
     .takesStt = true,
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill2F3Pooler"),
     .base = DamageBase::Skill2,
     .fraction = 1.f / 3.f,
     .push = PushRule::SttNonZero},
    {.event = "Skill3",
     .kind = HandlerKind::Hit,
     .pool = Own("skill3F3Pooler"),
     .effect = Own("effectSkill3F3Pooler"),
     .base = DamageBase::Skill3,
     .fraction = 1.f,
     .push = PushRule::Always,
     .extra = Extra::Aim},
};

}  // namespace

ThorForm3Event::ThorForm3Event() : BaseAwakenSkill(kHandlers, &PoolLookup::of<ThorPooler>) {}

std::span<const SkillHandler> ThorForm3Event::Handlers() { return kHandlers; }

void ThorForm3Event::InstanceAwake() { PoolLookup::load<ThorPooler>(); }

void ThorForm3Event::ChildLoadReference() { SetAnchors(7); }

}  // namespace Base::Characters
