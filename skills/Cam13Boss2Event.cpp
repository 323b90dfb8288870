#include "skills/Cam13Boss2Event.h"

#include "fight/poolers/Cam13Boss2Pooler.h"
#include "skills/PoolLookup.h"

namespace Base::Creeps {

namespace {

using Pooler_Creep::Cam13Boss2Pooler;

constexpr SkillHandler kHandlers[] = {
    {.event = "Skill1",
     .kind = HandlerKind::Bullet,
     .pool = Own("skill1Pooler"),
     .base = DamageBase::Bullet,
     .fraction = 1.f,
     .push = PushRule::Collider},
    {.event = "Skill2TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill2Pooler"), .anchor = 2},
    {.event = "Skill2",
     .kind = HandlerKind::Bullet,
     .pool = Own("skill2Pooler"),
     .base = DamageBase::Skill2,
     .fraction = 1.f,
     .push = PushRule::Collider,
     .offset = {0, 0.25f},
     .setsPos = true},
    {.event = "Skill3TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill3Pooler"), .anchor = 3},
    {.event = "Skill3Instance",
     .kind = HandlerKind::Drop,
     .pool = Own("skill3Pooler"),
     .duration = 0.25f,
     .jitter = true},
    {.event = "Skill3",
     .takesStt = true,
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill3Pooler"),
     .base = DamageBase::Skill3,
     .fraction = 0.5f,
     .push = PushRule::SttNonZero},
};

}  // namespace

Cam13Boss2Event::Cam13Boss2Event() : BaseCreepSkill(kHandlers, &PoolLookup::of<Cam13Boss2Pooler>) {}

std::span<const SkillHandler> Cam13Boss2Event::Handlers() { return kHandlers; }

void Cam13Boss2Event::InstanceAwake() { PoolLookup::load<Cam13Boss2Pooler>(); }

void Cam13Boss2Event::ChildLoadReference() { SetAnchors(6); }

}  // namespace Base::Creeps
