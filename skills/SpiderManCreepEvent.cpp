#include "skills/SpiderManCreepEvent.h"

#include "fight/poolers/SpiderManCreepPooler.h"
#include "skills/PoolLookup.h"

namespace Base::Creeps {

namespace {

using Pooler_Creep::SpiderManCreepPooler;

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

SpiderManCreepEvent::SpiderManCreepEvent() : BaseCreepSkill(kHandlers, &PoolLookup::of<SpiderManCreepPooler>) {}

std::span<const SkillHandler> SpiderManCreepEvent::Handlers() { return kHandlers; }

void SpiderManCreepEvent::InstanceAwake() { PoolLookup::load<SpiderManCreepPooler>(); }

void SpiderManCreepEvent::ChildLoadReference() { SetAnchors(6); }

}  // namespace Base::Creeps
