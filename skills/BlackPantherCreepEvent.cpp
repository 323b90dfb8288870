#include "skills/BlackPantherCreepEvent.h"

#include "fight/poolers/BlackPantherCreepPooler.h"
#include "skills/PoolLookup.h"

namespace Base::Creeps {

namespace {

using Pooler_Creep::BlackPantherCreepPooler;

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
     .push = PushRule::Always,
     .effectCasterScale = true},
};

}  // namespace

BlackPantherCreepEvent::BlackPantherCreepEvent()
    : BaseCreepSkill(kHandlers, &PoolLookup::of<BlackPantherCreepPooler>) {}

std::span<const SkillHandler> BlackPantherCreepEvent::Handlers() { return kHandlers; }

void BlackPantherCreepEvent::InstanceAwake() { PoolLookup::load<BlackPantherCreepPooler>(); }

void BlackPantherCreepEvent::ChildLoadReference() { SetAnchors(6); }

}  // namespace Base::Creeps
