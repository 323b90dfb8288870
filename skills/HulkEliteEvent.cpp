#include "skills/HulkEliteEvent.h"

#include "fight/poolers/HulkCreepPooler.h"
#include "skills/PoolLookup.h"

namespace Base::Creeps {

namespace {

using Pooler_Creep::HulkCreepPooler;

constexpr SkillHandler kHandlers[] = {
    {.event = "Skill1",
     .kind = HandlerKind::Bullet,
     .pool = Shared("skill1CreepPooler"),
     .base = DamageBase::Bullet,
     .fraction = 1.f,
     .push = PushRule::Collider},
    {.event = "Skill2TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill2ElitePooler"), .anchor = 2},
    {.event = "DamToTarget",
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill2ElitePooler"),
     .base = DamageBase::Skill2,
     .fraction = 1.f,
     .push = PushRule::Always},
    {.event = "Skill3TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill3ElitePooler"), .anchor = 3},
    {.event = "DamToTarget3",
     .takesStt = true,
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill3ElitePooler"),
     .effectZero = Shared("effectHitPooler"),
     .base = DamageBase::Skill3,
     .fraction = 1.f / 3.f,
     .push = PushRule::SttNonZero},
};

}  // namespace

HulkEliteEvent::HulkEliteEvent() : BaseCreepSkill(kHandlers, &PoolLookup::of<HulkCreepPooler>) {}

std::span<const SkillHandler> HulkEliteEvent::Handlers() { return kHandlers; }

void HulkEliteEvent::InstanceAwake() { PoolLookup::load<HulkCreepPooler>(); }

void HulkEliteEvent::ChildLoadReference() { SetAnchors(6); }

}  // namespace Base::Creeps
