#include "skills/LokiCreepEvent.h"

#include "fight/poolers/LokiCreepPooler.h"
#include "skills/PoolLookup.h"

namespace Base::Creeps {

namespace {

using Pooler_Creep::LokiCreepPooler;

constexpr SkillHandler kHandlers[] = {
    {.event = "Skill1",
     .kind = HandlerKind::Bullet,
     .pool = Shared("skill1CreepPooler"),
     .base = DamageBase::Bullet,
     .fraction = 1.f,
     .push = PushRule::Collider},
    {.event = "Skill2TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill2CreepPooler"), .anchor = 2},
    {.event = "Skill2",
     .takesStt = true,
     .kind = HandlerKind::Bullet,
     .pool = Own("skill2CreepPooler"),
     .base = DamageBase::Skill2,
     .fraction = 1.f / 3.f,
     .push = PushRule::SttNonZero},
};

}  // namespace

LokiCreepEvent::LokiCreepEvent() : BaseCreepSkill(kHandlers, &PoolLookup::of<LokiCreepPooler>) {}

std::span<const SkillHandler> LokiCreepEvent::Handlers() { return kHandlers; }

void LokiCreepEvent::InstanceAwake() { PoolLookup::load<LokiCreepPooler>(); }

void LokiCreepEvent::ChildLoadReference() { SetAnchors(6); }

}  // namespace Base::Creeps
