#include "skills/HawkEyeEliteEvent.h"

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
    {.event = "Skill2TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill2ElitePooler"), .anchor = 2},
    {.event = "Skill2",
     .kind = HandlerKind::Bullet,
     .pool = Own("skill2ElitePooler"),
     .base = DamageBase::Skill2,
     .fraction = 1.f,
     .push = PushRule::Collider},
    {.event = "Skill3TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill3ElitePooler"), .anchor = 3},
    {.event = "Skill3",
     .takesStt = true,
     .kind = HandlerKind::Bullet,
     .pool = Own("skill3ElitePooler"),
     .base = DamageBase::Skill3,
     .fraction = 0.1f,
     .push = PushRule::SttNonZero,
     .offset = {0, -0.25f}},
};

}  // namespace

HawkEyeEliteEvent::HawkEyeEliteEvent() : BaseCreepSkill(kHandlers, &PoolLookup::of<HawkEyeCreepPooler>) {}

std::span<const SkillHandler> HawkEyeEliteEvent::Handlers() { return kHandlers; }

void HawkEyeEliteEvent::InstanceAwake() { PoolLookup::load<HawkEyeCreepPooler>(); }

void HawkEyeEliteEvent::ChildLoadReference() { SetAnchors(6); }

}  // namespace Base::Creeps
