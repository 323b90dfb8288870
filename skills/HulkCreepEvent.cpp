#include "skills/HulkCreepEvent.h"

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
    {.event = "Skill2TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill2CreepPooler"), .anchor = 2},
    {.event = "DamToTarget",
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill2CreepPooler"),
     .base = DamageBase::Skill2,
     .fraction = 1.f,
     .push = PushRule::Always},
};

}  // namespace

HulkCreepEvent::HulkCreepEvent() : BaseCreepSkill(kHandlers, &PoolLookup::of<HulkCreepPooler>) {}

std::span<const SkillHandler> HulkCreepEvent::Handlers() { return kHandlers; }

void HulkCreepEvent::InstanceAwake() { PoolLookup::load<HulkCreepPooler>(); }

void HulkCreepEvent::ChildLoadReference() { SetAnchors(6); }

}  // namespace Base::Creeps
