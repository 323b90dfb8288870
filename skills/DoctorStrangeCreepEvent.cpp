#include "skills/DoctorStrangeCreepEvent.h"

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
};

}  // namespace

DoctorStrangeCreepEvent::DoctorStrangeCreepEvent()
    : BaseCreepSkill(kHandlers, &PoolLookup::of<DoctorStrangeCreepPooler>) {}

std::span<const SkillHandler> DoctorStrangeCreepEvent::Handlers() { return kHandlers; }

void DoctorStrangeCreepEvent::InstanceAwake() { PoolLookup::load<DoctorStrangeCreepPooler>(); }

void DoctorStrangeCreepEvent::ChildLoadReference() { SetAnchors(6); }

}  // namespace Base::Creeps
