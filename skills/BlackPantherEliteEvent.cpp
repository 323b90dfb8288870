#include "skills/BlackPantherEliteEvent.h"

#include <array>

#include "fight/poolers/BlackPantherCreepPooler.h"
#include "skills/PoolLookup.h"

namespace Base::Creeps {

namespace {

using Pooler_Creep::BlackPantherCreepPooler;

constexpr std::string_view kTuLuc3[] = {"tuLucSkill3Elite1Pooler", "tuLucSkill3Elite2Pooler", "tuLucSkill3Elite3Pooler",
                                        "tuLucSkill3Elite4Pooler"};
constexpr std::string_view kBolt3[] = {"skill3Elite1Pooler", "skill3Elite2Pooler", "skill3Elite3Pooler",
                                       "skill3Elite4Pooler"};

constexpr std::array<SkillHandler, 5> rowsOf(int i) {
    return {{
        {.event = "Skill1",
         .kind = HandlerKind::Bullet,
         .pool = Shared("skill1CreepPooler"),
         .base = DamageBase::Bullet,
         .fraction = 1.f,
         .push = PushRule::Collider},
        {.event = "Skill2TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill2CreepPooler"), .anchor = 2},
        {.event = "DamToTarget",
         .kind = HandlerKind::Hit,
         .effect = Own("effectSkill2ElitePooler"),
         .base = DamageBase::Skill2,
         .fraction = 1.f,
         .push = PushRule::Always,
         .effectCasterScale = true},
        {.event = "Skill3TuLuc", .kind = HandlerKind::Charge, .pool = Own(kTuLuc3[i]), .anchor = 3},
        {.event = "Skill3",
         .kind = HandlerKind::Bullet,
         .pool = Own(kBolt3[i]),
         .base = DamageBase::Skill3,
         .fraction = 1.f,
         .push = PushRule::Collider},
    }};
}

constexpr std::array<std::array<SkillHandler, 5>, 4> kTables = {rowsOf(0), rowsOf(1), rowsOf(2), rowsOf(3)};

}  // namespace

BlackPantherEliteEvent::BlackPantherEliteEvent()
    : SpeciesRows(kTables[0]), BaseCreepSkill(rows(), &PoolLookup::of<BlackPantherCreepPooler>) {}

std::span<const SkillHandler> BlackPantherEliteEvent::Handlers() { return kTables[0]; }

std::span<const SkillHandler> BlackPantherEliteEvent::HandlersFor(EliteSpecies species) {
    const auto i = static_cast<size_t>(species);
    return i < kTables.size() ? kTables[i] : kTables[0];
}

void BlackPantherEliteEvent::InstanceAwake() { PoolLookup::load<BlackPantherCreepPooler>(); }

void BlackPantherEliteEvent::ChildLoadReference() { SetAnchors(6); }

void BlackPantherEliteEvent::onEnable() {
    use(HandlersFor(eliteSpecies));
    BaseCreepSkill::onEnable();
}

}  // namespace Base::Creeps
