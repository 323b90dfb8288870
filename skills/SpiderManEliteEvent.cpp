#include "skills/SpiderManEliteEvent.h"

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
    {.event = "Skill2TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill2ElitePooler"), .anchor = 2},
    {.event = "Skill2",
     .takesStt = true,
     .kind = HandlerKind::Bullet,
     .pool = Own("skill2ElitePooler"),
     .base = DamageBase::Skill2,
     .fraction = 0.25f,
     .push = PushRule::SttNonZero},
    {.event = "Skill3TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill3ElitePooler"), .anchor = 3},
    {.event = "DamToTarget3",
     .takesStt = true,
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill3ElitePooler"),
     .effectZero = Shared("effectHitPooler"),
     .base = DamageBase::Skill3,
     .fraction = 0.2f,
     .push = PushRule::SttNonZero},
};

}  // namespace

SpiderManEliteEvent::SpiderManEliteEvent() : BaseCreepSkill(kHandlers, &PoolLookup::of<SpiderManCreepPooler>) {}

std::span<const SkillHandler> SpiderManEliteEvent::Handlers() { return kHandlers; }

void SpiderManEliteEvent::InstanceAwake() { PoolLookup::load<SpiderManCreepPooler>(); }

void SpiderManEliteEvent::ChildLoadReference() { SetAnchors(6); }

}  // namespace Base::Creeps
