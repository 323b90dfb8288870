#include "skills/ThanosEliteEvent.h"

#include <array>

#include "fight/poolers/ThanosElitePooler.h"
#include "skills/PoolLookup.h"

namespace Base::Creeps {

namespace {

using Pooler_Creep::ThanosElitePooler;

constexpr std::string_view kTuLuc2[] = {"tuLucSkill2Elite1Pooler", "tuLucSkill2Elite2Pooler"};
constexpr std::string_view kEffect2[] = {"effectSkill2Elite1Pooler", "effectSkill2Elite2Pooler"};
constexpr std::string_view kTuLuc3[] = {"tuLucSkill3Elite1Pooler", "tuLucSkill3Elite2Pooler"};
constexpr std::string_view kAimed3[] = {"skill3Elite1Pooler", "skill3Elite2Pooler"};
constexpr std::string_view kEffect3[] = {"effectSkill3Elite1Pooler", "effectSkill3Elite2Pooler"};

constexpr std::array<SkillHandler, 6> rowsOf(int i) {
    return {{
        {.event = "Skill1",
         .kind = HandlerKind::Bullet,
         .pool = Own("skill1Pooler"),
         .base = DamageBase::Bullet,
         .fraction = 1.f,
         .push = PushRule::Collider},
        {.event = "Skill2TuLuc", .kind = HandlerKind::Charge, .pool = Own(kTuLuc2[i]), .anchor = 2},
        {.event = "DamToTarget",
         .takesStt = true,
         .kind = HandlerKind::Hit,
         .effect = Own(kEffect2[i]),
         .effectZero = Shared("effectHitPooler"),
         .base = DamageBase::Skill2,
         .fraction = 0.5f,
         .push = PushRule::SttNonZero},
        {.event = "Skill3TuLuc", .kind = HandlerKind::Charge, .pool = Own(kTuLuc3[i]), .anchor = 3},
        {.event = "Skill3Instance",
         .kind = HandlerKind::Aim,
         .pool = Own(kAimed3[i]),
         .spot = Spot::Caster,
         .offset = {1.f, 1.5f},
         .scaling = Scaling::CasterXY,
         .aim = Aiming::Chest},
        {.event = "Skill3",
         .takesStt = true,
         .kind = HandlerKind::Hit,
         .effect = Own(kEffect3[i]),
         .base = DamageBase::Skill3,
         .fraction = 0.5f,
         .push = PushRule::SttNonZero},
    }};
}

// Elite1 fights with the first set, every other species with the second.
constexpr std::array<std::array<SkillHandler, 6>, 2> kTables = {rowsOf(0), rowsOf(1)};

}  // namespace

ThanosEliteEvent::ThanosEliteEvent()
    : SpeciesRows(kTables[0]), BaseCreepSkill(rows(), &PoolLookup::of<ThanosElitePooler>) {}

std::span<const SkillHandler> ThanosEliteEvent::Handlers() { return kTables[0]; }

std::span<const SkillHandler> ThanosEliteEvent::HandlersFor(EliteSpecies species) {
    return species == EliteSpecies::Elite1 ? kTables[0] : kTables[1];
}

void ThanosEliteEvent::InstanceAwake() { PoolLookup::load<ThanosElitePooler>(); }

void ThanosEliteEvent::ChildLoadReference() { SetAnchors(6); }

void ThanosEliteEvent::onEnable() {
    use(HandlersFor(eliteSpecies));
    BaseCreepSkill::onEnable();
}

}  // namespace Base::Creeps
