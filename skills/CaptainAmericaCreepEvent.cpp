#include "skills/CaptainAmericaCreepEvent.h"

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
    {.event = "Skill2TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill2CreepPooler"), .anchor = 2},
    {.event = "DamToTarget",
     .takesStt = true,
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill2CreepPooler"),
     .effectZero = Shared("effectHitPooler"),
     .base = DamageBase::Skill2,
     .fraction = 0.2f,
     .push = PushRule::SttNonZero},
};

}  // namespace

CaptainAmericaCreepEvent::CaptainAmericaCreepEvent()
    : BaseCreepSkill(kHandlers, &PoolLookup::of<CaptainAmericaCreepPooler>) {}

std::span<const SkillHandler> CaptainAmericaCreepEvent::Handlers() { return kHandlers; }

void CaptainAmericaCreepEvent::InstanceAwake() { PoolLookup::load<CaptainAmericaCreepPooler>(); }

void CaptainAmericaCreepEvent::ChildLoadReference() { SetAnchors(6); }

}  // namespace Base::Creeps
