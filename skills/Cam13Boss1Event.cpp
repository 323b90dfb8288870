#include "skills/Cam13Boss1Event.h"

#include "fight/poolers/Cam13Boss1Pooler.h"
#include "skills/PoolLookup.h"

namespace Base::Creeps {

namespace {

using Pooler_Creep::Cam13Boss1Pooler;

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
     .offset = {0, 0.25f}},
    {.event = "Skill3TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill3Pooler"), .anchor = 3},
    {.event = "DamToTarget3",
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill3Pooler"),
     .base = DamageBase::Skill3,
     .fraction = 1.f,
     .push = PushRule::Always},
};

}  // namespace

Cam13Boss1Event::Cam13Boss1Event() : BaseCreepSkill(kHandlers, &PoolLookup::of<Cam13Boss1Pooler>) {}

std::span<const SkillHandler> Cam13Boss1Event::Handlers() { return kHandlers; }

void Cam13Boss1Event::InstanceAwake() { PoolLookup::load<Cam13Boss1Pooler>(); }

void Cam13Boss1Event::ChildLoadReference() { SetAnchors(6); }

}  // namespace Base::Creeps
