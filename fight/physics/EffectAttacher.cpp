/*
 * Turns a catalogue entry into components on an effect template. The entry's side decides whether
 * the object can hurt at all; if so, it gets a layer, a shape and a collider class chosen by pool
 * owner and stem prefix. Mover and sound are added independently of the side. Sound names are
 * resolved through one table, which Check uses to reject an unknown name and Attach uses to pick
 * the type.
 */
#include "fight/physics/EffectAttacher.h"

#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include "fight/BallAuto.h"
#include "fight/BulletAuto.h"
#include "fight/CombatantTemplate.h"
#include "fight/EffectCatalogue.h"
#include "fight/PlaySoundIngame.h"
#include "fight/physics/BlackPantherPhysic.h"
#include "fight/physics/BlackWidowPhysic.h"
#include "fight/physics/Cam13Boss1Physic.h"
#include "fight/physics/Cam13Boss2Physic.h"
#include "fight/physics/CaptainAmericaPhysic.h"
#include "fight/physics/CaptainMarvelPhysic.h"
#include "fight/physics/DeadPoolCreepPhysic.h"
#include "fight/physics/DeadPoolPhysic.h"
#include "fight/physics/DefaultPhysic.h"
#include "fight/physics/DoctorStrangeCreepPhysic.h"
#include "fight/physics/DoctorStrangePhysic.h"
#include "fight/physics/HawkEyeCreepPhysic.h"
#include "fight/physics/HawkEyePhysic.h"
#include "fight/physics/HulkPhysic.h"
#include "fight/physics/IronManCreepPhysic.h"
#include "fight/physics/IronManPhysic.h"
#include "fight/physics/JotunCreepPhysic.h"
#include "fight/physics/LokiCreepPhysic.h"
#include "fight/physics/LokiPhysic.h"
#include "fight/physics/SpiderManCreepPhysic.h"
#include "fight/physics/SpiderManPhysic.h"
#include "fight/physics/ThanosPhysic.h"
#include "fight/physics/ThorPhysic.h"
#include "fight/physics/WolverinePhysic.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/data/DataError.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Physics2D.h"

namespace {

using namespace Base::Physics;
using namespace Base::Physics_Creep;

// The position in this table is the numeric SoundType value, because soundTypeOf casts the index:
// KiBlast gives 0, SkillHit 3 and Landing 25. Keep the order identical to the enum, and change the
// array size when adding a name; inserting one in the middle shifts the sounds after it.
constexpr std::array<std::string_view, 26> kSoundNames = {
    "KiBlast",      "ChargeKi",         "Teleport",    "SkillHit",     "Taruno3rd",      "Adr16_3rd",
    "Adr17_2nd",    "Adr17_3rd",        "EnergyField", "Adr18_3rd",    "Adr21_laser",    "Adr21_beam",
    "Dics",         "Pisolo2nd",        "EnergyWave",  "ElectricWave", "SpiritBomb",     "Trank_3rd",
    "HitSkillKame", "HitSkillKamePush", "LightEffect", "Boo2nd",       "Mazu_lightning", "Vegi_sweep",
    "PU",           "Landing",
};

template <class Selector>
using StemChoice = std::pair<std::string_view, Selector>;

// The selector value whose stem prefix the template's stem starts with; otherwise the first
// value of the selector (the shared spark, or the family's first effect).
template <class Selector>
Selector byStem(std::string_view stem, std::initializer_list<StemChoice<Selector>> choices) {
    // The first match wins, so if one prefix ever begins with another, list the longer one first.
    // substr clamps to the stem's length, so a stem shorter than the prefix simply fails to match.
    for (const auto& [prefix, value] : choices)
        if (stem.substr(0, prefix.size()) == prefix) return value;
    // For a BlackPantherPooler entry, a stem starting with skill2F1 selects Skill2Form1, while
    // skill2F3 matches neither prefix and ends here with value 0, Skill1. Reordering a selector's
    // values can therefore change this default.
    return Selector{};
}

// T needs a nested EffectSpecies and a constructor taking it; the value is passed as the component
// is created.
template <class T>
BasePhysicCollider& selecting(plat::GameObject& root, std::string_view stem,
                              std::initializer_list<StemChoice<typename T::EffectSpecies>> choices) {
    return root.addComponent<T>(byStem(stem, choices));
}

// The collider class of the pool owner's family; the selector follows the template's stem.
BasePhysicCollider& addCollider(plat::GameObject& root, const EffectEntry& e) {
    // The owner must match a name exactly, while the stem needs only a matching prefix. Each
    // branch returns, so one call adds exactly one damage collider.
    const std::string& o = e.owner;
    const std::string_view s = e.stem;
    using BP = BlackPantherPhysic::EffectSpecies;
    using BW = BlackWidowPhysic::EffectSpecies;
    using CA = CaptainAmericaPhysic::EffectSpecies;
    using CM = CaptainMarvelPhysic::EffectSpecies;
    using DP = DeadPoolPhysic::EffectSpecies;
    using DS = DoctorStrangePhysic::EffectSpecies;
    using HE = HawkEyePhysic::EffectSpecies;
    using TH = ThanosPhysic::EffectSpecies;
    using DPC = DeadPoolCreepPhysic::EffectSpecies;
    using HEC = HawkEyeCreepPhysic::EffectSpecies;
    using LC = LokiCreepPhysic::EffectSpecies;
    using Base::Creeps::EliteSpecies;

    if (o == "BlackPantherPooler")
        return selecting<BlackPantherPhysic>(root, s, {{"skill2F1", BP::Skill2Form1}, {"skill2F2", BP::Skill2Form2}});
    if (o == "BlackWidowPooler")
        return selecting<BlackWidowPhysic>(root, s, {{"skill2F1", BW::Skill2Form1}, {"skill2F2", BW::Skill2Form2}});
    if (o == "CaptainAmericaPooler") return selecting<CaptainAmericaPhysic>(root, s, {{"skill2F1", CA::Skill2Form1}});
    if (o == "CaptainMarvelPooler") return selecting<CaptainMarvelPhysic>(root, s, {{"skill2F2", CM::Skill2Form2}});
    if (o == "DeadPoolPooler")
        return selecting<DeadPoolPhysic>(root, s, {{"skill2F1", DP::Skill2Form1}, {"skill2F3", DP::Skill2Form3}});
    if (o == "DoctorStrangePooler")
        return selecting<DoctorStrangePhysic>(root, s, {{"skill2F2", DS::Skill2Form2}, {"skill3F3", DS::Skill3Form3}});
    if (o == "HawkEyePooler")
        return selecting<HawkEyePhysic>(
            root, s, {{"skillF1", HE::Form1}, {"skill2F2", HE::Skill2Form2}, {"skill2F3", HE::Skill2Form3}});
    if (o == "ThanosPooler") return selecting<ThanosPhysic>(root, s, {{"skill3F2", TH::Skill3Form2}});
    if (o == "HulkPooler") return root.addComponent<HulkPhysic>();
    if (o == "IronManPooler") return root.addComponent<IronManPhysic>();
    if (o == "LokiPooler") return root.addComponent<LokiPhysic>();
    if (o == "SpiderManPooler") return root.addComponent<SpiderManPhysic>();
    if (o == "ThorPooler") return root.addComponent<ThorPhysic>();
    if (o == "WolverinePooler") return root.addComponent<WolverinePhysic>();

    if (o == "DeadPoolCreepPooler")
        return selecting<DeadPoolCreepPhysic>(root, s,
                                              {{"skill2Creep", DPC::Skill2Creep}, {"skill2Elite", DPC::Skill2Elite}});
    if (o == "HawkEyeCreepPooler")
        return selecting<HawkEyeCreepPhysic>(
            root, s,
            {{"skill2Creep", HEC::Skill2Creep}, {"skill2Elite", HEC::Skill2Elite}, {"skill3Elite", HEC::Skill3Elite}});
    if (o == "LokiCreepPooler")
        return selecting<LokiCreepPhysic>(
            root, s,
            {{"skill2Creep", LC::Skill2Creep}, {"skill2Elite", LC::Skill2Elite}, {"skill3Elite", LC::Skill3Elite}});
    // The selector here is EliteSpecies from the creeps' namespace, so byStem is called directly
    // instead of through selecting, which looks for a nested EffectSpecies.
    if (o == "JotunCreepPooler")
        return root.addComponent<JotunCreepPhysic>(byStem<EliteSpecies>(s, {{"skill3Elite1", EliteSpecies::Elite1},
                                                                            {"skill3Elite2", EliteSpecies::Elite2},
                                                                            {"skill3Elite3", EliteSpecies::Elite3},
                                                                            {"skill3Elite4", EliteSpecies::Elite4}}));
    // The chapter-13 bosses' skill-1 bullets carry the plain collider; their skill objects the boss's.
    const bool skill1 = s.substr(0, 6) == "skill1";
    // The two results are unrelated sibling classes, so one side is cast to the base to give the
    // conditional a common reference type; the other then converts by itself.
    if (o == "Cam13Boss1Pooler")
        return skill1 ? static_cast<BasePhysicCollider&>(root.addComponent<DefaultPhysic>())
                      : root.addComponent<Cam13Boss1Physic>();
    if (o == "Cam13Boss2Pooler")
        return skill1 ? static_cast<BasePhysicCollider&>(root.addComponent<DefaultPhysic>())
                      : root.addComponent<Cam13Boss2Physic>();
    if (o == "DoctorStrangeCreepPooler") return root.addComponent<DoctorStrangeCreepPhysic>();
    if (o == "IronManCreepPooler") return root.addComponent<IronManCreepPhysic>();
    if (o == "SpiderManCreepPooler") return root.addComponent<SpiderManCreepPhysic>();
    // An owner not listed above still gets a working collider with the shared spark, so a
    // misspelled or new owner name raises no error here.
    return root.addComponent<DefaultPhysic>();
}

}  // namespace

std::optional<Base::SoundType> EffectAttacher::soundTypeOf(std::string_view name) {
    for (size_t i = 0; i < kSoundNames.size(); ++i)
        if (kSoundNames[i] == name) return static_cast<Base::SoundType>(i);
    return std::nullopt;
}

// An empty sound means the effect is silent and passes. Attach skips an unknown name without
// complaint, so this check is what brings a misspelling to light.
void EffectAttacher::Check(const EffectEntry& entry) {
    if (!entry.sound.empty() && !soundTypeOf(entry.sound))
        throw plat::DataError(std::string(EffectCatalogue::kFileName), entry.owner + "/" + entry.stem, "sound",
                              "names no effect sound (\"" + entry.sound + "\")");
}

// Four pairs are switched off: 10 with 10, 11 with 11, and each skill layer with its own side's
// body layer. The pair 10 with 11 is left alone, which is what lets opposing projectiles cancel
// each other.
void EffectAttacher::SetUpLayers() {
    plat::Physics2D::ignoreLayerCollision(kPlayerSkillLayer, kPlayerSkillLayer);
    plat::Physics2D::ignoreLayerCollision(kEnemySkillLayer, kEnemySkillLayer);
    plat::Physics2D::ignoreLayerCollision(kPlayerSkillLayer, CombatantTemplate::kPlayerLayer);
    plat::Physics2D::ignoreLayerCollision(kEnemySkillLayer, CombatantTemplate::kEnemyLayer);
}

void EffectAttacher::Attach(plat::GameObject& root, const EffectEntry& entry) {
    // Effects without a side are purely visual: they keep their layer and get no shape or damage
    // collider, but may still move and make a sound.
    if (entry.side != EffectSide::None) {
        SetUpLayers();
        root.setLayer(entry.side == EffectSide::Player ? kPlayerSkillLayer : kEnemySkillLayer);
        // The entry's tag picks only the shape here. The collider decides between bullet and ball
        // rules from the object's own tag, which this method does not set, so the two have to
        // agree.
        if (entry.tag == EffectTag::Bullet) {
            root.addComponent<plat::BoxCollider2D>(plat::Vector2{kBulletSize, kBulletSize});
        } else {
            root.addComponent<plat::CircleCollider2D>(kBallRadius);
        }
        // The side must be written for enemies, since clanSkill starts as Player and would
        // otherwise make the projectile look for objects tagged Enemy.
        addCollider(root, entry).clanSkill = entry.side == EffectSide::Player ? ClanSkill::Player : ClanSkill::Enemy;
    }
    // Only the bullet mover takes the entry's speed; the ball mover is created without it.
    if (entry.mover == EffectMover::Bullet) root.addComponent<BulletAuto>(entry.speed);
    if (entry.mover == EffectMover::Ball) root.addComponent<Base::SkillCharacter::BallAuto>();
    if (!entry.sound.empty())
        if (auto type = soundTypeOf(entry.sound)) root.addComponent<Base::PlaySoundIngame>(*type);
}
