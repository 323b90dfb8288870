#include "skills/ThorForm1Event.h"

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
     .effect = Own("effectSkill2F1Pooler"),
     .base = DamageBase::Skill2,
     .fraction = 0.5f,
     .push = PushRule::Always},
    {.event = "Skill3Instance",
     .kind = HandlerKind::Aim,
     .pool = Own("skill3F1Pooler"),
     .spot = Spot::Caster,
     .offset = {0.75f, 1.75f},
     .scaling = Scaling::CasterXY,
     .aim = Aiming::OpponentPlus,
     .aimDy = 1.75f},
    {.event = "Skill3",
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill3F1Pooler"),
     .base = DamageBase::Skill3,
     .fraction = 1.f,
     .push = PushRule::Always},
};

}  // namespace

ThorForm1Event::ThorForm1Event() : BaseForm1Skill(kHandlers, &PoolLookup::of<ThorPooler>) {}

std::span<const SkillHandler> ThorForm1Event::Handlers() { return kHandlers; }

void ThorForm1Event::InstanceAwake() { PoolLookup::load<ThorPooler>(); }

void ThorForm1Event::ChildLoadReference() { SetAnchors(6); }

}  // namespace Base::Characters
