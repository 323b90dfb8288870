#include "skills/DoctorStrangeEliteEvent.h"

#include "fight/poolers/DoctorStrangeCreepPooler.h"
#include "skills/PoolLookup.h"

namespace Base::Creeps {

namespace {

using Pooler_Creep::DoctorStrangeCreepPooler;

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
    {.event = "Skill3TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill3ElitePooler"), .anchor = 3},
    {.event = "Skill3Instance",
     .kind = HandlerKind::Aim,
     .pool = Own("skill3ElitePooler"),
     .spot = Spot::Caster,
     .offset = {0.f, 1.5f},
     .scaling = Scaling::CasterXY,
     .aim = Aiming::Chest},
    {.event = "Skill3",
     .takesStt = true,
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill3ElitePooler"),
     .base = DamageBase::Skill3,
     .fraction = 0.5f,
     .push = PushRule::SttNonZero},
};

}  // namespace

DoctorStrangeEliteEvent::DoctorStrangeEliteEvent()
    : BaseCreepSkill(kHandlers, &PoolLookup::of<DoctorStrangeCreepPooler>) {}

std::span<const SkillHandler> DoctorStrangeEliteEvent::Handlers() { return kHandlers; }

void DoctorStrangeEliteEvent::InstanceAwake() { PoolLookup::load<DoctorStrangeCreepPooler>(); }

void DoctorStrangeEliteEvent::ChildLoadReference() { SetAnchors(6); }

}  // namespace Base::Creeps
