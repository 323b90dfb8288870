#include "skills/CaptainAmericaEliteEvent.h"

#include "fight/poolers/CaptainAmericaCreepPooler.h"
#include "skills/PoolLookup.h"

namespace Base::Creeps {

namespace {

using Pooler_Creep::CaptainAmericaCreepPooler;

constexpr SkillHandler kHandlers[] = {
    {.event = "Skill1",
     .kind = HandlerKind::Bullet,
     .pool = Shared("skill1CreepPooler"),
     .base = DamageBase::Bullet,
     .fraction = 1.f,
     .push = PushRule::Collider},
    {.event = "Skill2TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill2ElitePooler"), .anchor = 2},
    {.event = "DamToTarget",
     .takesStt = true,
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill2ElitePooler"),
     .effectZero = Shared("effectHitPooler"),
     .base = DamageBase::Skill2,
     .fraction = 0.2f,
     .push = PushRule::SttNonZero},
    {.event = "Skill3TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill3ElitePooler"), .anchor = 3},
    {.event = "DamToTarget3",
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill3ElitePooler"),
     .base = DamageBase::Skill3,
     .fraction = 1.f,
     .push = PushRule::Always},
};

}  // namespace

CaptainAmericaEliteEvent::CaptainAmericaEliteEvent()
    : BaseCreepSkill(kHandlers, &PoolLookup::of<CaptainAmericaCreepPooler>) {}

std::span<const SkillHandler> CaptainAmericaEliteEvent::Handlers() { return kHandlers; }

void CaptainAmericaEliteEvent::InstanceAwake() { PoolLookup::load<CaptainAmericaCreepPooler>(); }

void CaptainAmericaEliteEvent::ChildLoadReference() { SetAnchors(6); }

}  // namespace Base::Creeps
