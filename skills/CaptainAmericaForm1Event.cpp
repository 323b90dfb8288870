#include "skills/CaptainAmericaForm1Event.h"

#include "fight/poolers/CaptainAmericaPooler.h"
#include "skills/PoolLookup.h"

namespace Base::Characters {

namespace {

using Pooler::CaptainAmericaPooler;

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
     .kind = HandlerKind::Throw,
     .pool = Own("skill2Pooler"),
     .effect = Shared("effectHitPooler"),
     .base = DamageBase::Skill2,
     .fraction = 0.5f,
     .push = PushRule::Never,
     .scaling = Scaling::CasterXY},
    {.event = "DamToTarget",
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill2F1Pooler"),
     .base = DamageBase::Skill2,
     .fraction = 0.5f,
     .push = PushRule::Always},
    {.event = "Skill3TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill3F1Pooler"), .anchor = 3},
    {.event = "Skill3",
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill3F1Pooler"),
     .base = DamageBase::Skill3,
     .fraction = 1.f,
     .push = PushRule::Always},
};

}  // namespace

CaptainAmericaForm1Event::CaptainAmericaForm1Event()
    : BaseForm1Skill(kHandlers, &PoolLookup::of<CaptainAmericaPooler>) {}

std::span<const SkillHandler> CaptainAmericaForm1Event::Handlers() { return kHandlers; }

void CaptainAmericaForm1Event::InstanceAwake() { PoolLookup::load<CaptainAmericaPooler>(); }

void CaptainAmericaForm1Event::ChildLoadReference() { SetAnchors(6); }

}  // namespace Base::Characters
