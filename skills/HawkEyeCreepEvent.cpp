#include "skills/HawkEyeCreepEvent.h"

#include "fight/poolers/HawkEyeCreepPooler.h"
#include "skills/PoolLookup.h"

namespace Base::Creeps {

namespace {

using Pooler_Creep::HawkEyeCreepPooler;

constexpr SkillHandler kHandlers[] = {
    {.event = "Skill1",
     .kind = HandlerKind::Bullet,
     .pool = Shared("skill1CreepPooler"),
     .base = DamageBase::Bullet,
     .fraction = 1.f,
     .push = PushRule::Collider},
    {.event = "Skill2TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill2CreepPooler"), .anchor = 2},
    {.event = "Skill2",
     .kind = HandlerKind::Bullet,
     .pool = Own("skill2CreepPooler"),
     .base = DamageBase::Skill2,
     .fraction = 1.f,
     .push = PushRule::Collider},
};

}  // namespace

HawkEyeCreepEvent::HawkEyeCreepEvent() : BaseCreepSkill(kHandlers, &PoolLookup::of<HawkEyeCreepPooler>) {}

std::span<const SkillHandler> HawkEyeCreepEvent::Handlers() { return kHandlers; }

void HawkEyeCreepEvent::InstanceAwake() { PoolLookup::load<HawkEyeCreepPooler>(); }

void HawkEyeCreepEvent::ChildLoadReference() { SetAnchors(6); }

}  // namespace Base::Creeps
