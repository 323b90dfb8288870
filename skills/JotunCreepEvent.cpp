#include "skills/JotunCreepEvent.h"

#include "fight/poolers/JotunCreepPooler.h"
#include "skills/PoolLookup.h"

namespace Base::Creeps {

namespace {

using Pooler_Creep::JotunCreepPooler;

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

JotunCreepEvent::JotunCreepEvent() : BaseCreepSkill(kHandlers, &PoolLookup::of<JotunCreepPooler>) {}

std::span<const SkillHandler> JotunCreepEvent::Handlers() { return kHandlers; }

void JotunCreepEvent::InstanceAwake() { PoolLookup::load<JotunCreepPooler>(); }

void JotunCreepEvent::ChildLoadReference() { SetAnchors(6); }

}  // namespace Base::Creeps
