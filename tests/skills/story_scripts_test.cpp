// What the story opponents' and the new heroes' scripts single out: pools chosen by an elite's
// species (from its template), CaptainAmerica's shield landing after its thrower was hit, and
// the chapter-13 boss's drop, which lands where the player stood when it began; and how
// BlackWidow's shots and blows set their push and choose their effects.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/CharacterState.h"
#include "fight/physics/BasePhysicCollider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "skills/BlackPantherEliteEvent.h"
#include "skills/BlackWidowForm1Event.h"
#include "skills/BlackWidowForm2Event.h"
#include "skills/BlackWidowForm3Event.h"
#include "skills/Cam13Boss2Event.h"
#include "skills/CaptainAmericaForm1Event.h"
#include "skills/CombatantBuilder.h"
#include "skills/JotunEliteEvent.h"
#include "skills/ThanosEliteEvent.h"
#include "tests/skills/SkillFixture.h"

namespace {

using namespace Base;
using Base::Creeps::EliteSpecies;

// Returns a captureless lambda that adds an S to the object it is given and hands back a reference
// to it. The fixture's form calls it while building the fighter, so a test names its script class
// only once.
template <class S>
auto maker() {
    return [](plat::GameObject& f) -> S& { return f.addComponent<S>(); };
}

// Adds elite() to the shared skill fixture. The classes further down derive from this one and
// bring their own set-up for a shield, a drop or a hero's shots.
class StoryScriptsTest : public skilltest::SkillFixture {
protected:
    // An elite of the given script and species, 3 units from the player, in SKILL.
    template <class S>
    S& elite(CharacterState id, EliteSpecies species) {
        // The elite fights on the Enemy side, so the opponent it strikes and aims at has to be
        // registered on the Player side.
        opponent(ClanSkill::Player, {3, 0});
        S& s = form<S>(
            id, ClanSkill::Enemy, {0, 0}, 1,
            [species](plat::GameObject& f) -> S& {
                S& script = f.addComponent<S>();
                // The species is written straight onto the new component, so a case can pair any
                // species with the one CharacterState id used for its script: JotunElite3 also
                // serves the Jotun Elite1 row. How the template sets this field is checked in a
                // separate test.
                script.eliteSpecies = species;
                return script;
            },
            false, CharacterRatioState::CreepWithSkill3);
        // Blows and drops do nothing while the caster's side is out of SKILL, as the shield and
        // drop tests show, so the state is set before any event is fired.
        fight().enemy.state = PlayerState::SKILL;
        return s;
    }
};

TEST_F(StoryScriptsTest, SpeciesElitesChargeStrikeAndShootFromTheirSpeciesPools) {
    struct Case {
        const char* script;
        EliteSpecies species;
        const char* charge2;
        const char* effect2;
        const char* charge3;
        const char* skill3;  // the bullet (Jotun, BlackPanther) or the aimed object (Thanos)
        const char* skill3Event;
    };
    // The species does not always pick a pool of its own. Both BlackPanther rows expect the same
    // Skill 2 charge and effect and differ only in Skill 3, and Thanos Elite4 expects the Elite2
    // pools throughout.
    const Case cases[] = {
        {"Jotun", EliteSpecies::Elite3, "tuLucSkill2Elite3Pooler", "effectSkill2Elite3Pooler",
         "tuLucSkill3Elite3Pooler", "skill3Elite3Pooler", "Skill3"},
        {"Jotun", EliteSpecies::Elite1, "tuLucSkill2Elite1Pooler", "effectSkill2Elite1Pooler",
         "tuLucSkill3Elite1Pooler", "skill3Elite1Pooler", "Skill3"},
        {"BlackPanther", EliteSpecies::Elite2, "tuLucSkill2CreepPooler", "effectSkill2ElitePooler",
         "tuLucSkill3Elite2Pooler", "skill3Elite2Pooler", "Skill3"},
        {"BlackPanther", EliteSpecies::Elite4, "tuLucSkill2CreepPooler", "effectSkill2ElitePooler",
         "tuLucSkill3Elite4Pooler", "skill3Elite4Pooler", "Skill3"},
        {"Thanos", EliteSpecies::Elite1, "tuLucSkill2Elite1Pooler", "effectSkill2Elite1Pooler",
         "tuLucSkill3Elite1Pooler", "skill3Elite1Pooler", "Skill3Instance"},
        {"Thanos", EliteSpecies::Elite2, "tuLucSkill2Elite2Pooler", "effectSkill2Elite2Pooler",
         "tuLucSkill3Elite2Pooler", "skill3Elite2Pooler", "Skill3Instance"},
        {"Thanos", EliteSpecies::Elite4, "tuLucSkill2Elite2Pooler", "effectSkill2Elite2Pooler",
         "tuLucSkill3Elite2Pooler", "skill3Elite2Pooler", "Skill3Instance"},
    };
    for (const Case& c : cases) {
        // The + 1 turns the enumerator's number into the one in its name, which holds as long as
        // Elite1 has the value 0: Elite3 is then 2 and the trace reads "Elite3".
        SCOPED_TRACE(std::string(c.script) + " Elite" + std::to_string(static_cast<int>(c.species) + 1));
        // Rows can share a pool, as the two BlackPanther rows share tuLucSkill2CreepPooler. The
        // counts of exactly 1 below need every row to start with no copy left active by the row
        // before.
        nextCase();
        const std::string script = c.script;
        // The three calls return references to different classes. Casting each to SkillScript&
        // gives the conditional one common type, and s refers to the component itself.
        SkillScript& s =
            script == "Jotun"
                ? static_cast<SkillScript&>(elite<Creeps::JotunEliteEvent>(CharacterState::JotunElite3, c.species))
            : script == "BlackPanther"
                ? static_cast<SkillScript&>(
                      elite<Creeps::BlackPantherEliteEvent>(CharacterState::BPantherElite2, c.species))
                : static_cast<SkillScript&>(elite<Creeps::ThanosEliteEvent>(CharacterState::ThanosElite2, c.species));
        const PoolerRef charge2 = s.findPool(Own(c.charge2));
        const PoolerRef effect2 = s.findPool(Own(c.effect2));
        const PoolerRef charge3 = s.findPool(Own(c.charge3));
        const PoolerRef skill3 = s.findPool(Own(c.skill3));

        // The events run in the order charge 2, blow 2, charge 3, shot 3. The order matters
        // because Effect holds one object at a time, and the checks below expect it to be the copy
        // from charge 3.
        s.fire("Skill2TuLuc");
        EXPECT_EQ(activeCopies(charge2), 1);
        s.fire("DamToTarget", 1);
        EXPECT_EQ(activeCopies(effect2), 1);
        s.fire("Skill3TuLuc");
        // An ASSERT, because the following lines compare Effect with this copy; with no active
        // copy the comparison would say nothing about the charge.
        ASSERT_EQ(activeCopies(charge3), 1);
        EXPECT_EQ(s.Effect.get(), activeCopy(charge3)) << "the last charge is the kept effect";
        s.fire(c.skill3Event, 1);
        EXPECT_EQ(activeCopies(skill3), 1);
        EXPECT_EQ(s.Effect.get(), activeCopy(charge3)) << "only the charges replace the kept effect";
        // Stopping the charge hides the object kept in Effect. That works for charge 3 only
        // because the Skill 3 shot did not replace the kept object.
        s.SkillStopTuLuc();
        EXPECT_EQ(activeCopies(charge3), 0);
    }
}

TEST_F(StoryScriptsTest, AnEliteTakesItsSpeciesFromItsCombatantsTemplate) {
    struct Case {
        CharacterState id;
        EliteSpecies species;
    };
    // One elite of each script is enough here, since only the way from template to eliteSpecies is
    // checked and not the pools that follow from it.
    for (const Case& c : {Case{CharacterState::JotunElite3, EliteSpecies::Elite3},
                          Case{CharacterState::BPantherElite4, EliteSpecies::Elite4},
                          Case{CharacterState::ThanosElite2, EliteSpecies::Elite2}}) {
        SCOPED_TRACE(characterStateName(c.id));
        plat::GameObject* root = plat::GameObject::create("Root");
        // The root is switched off before the combatant is built on it, so the components are
        // added to an inactive object. The test needs only the field's value, not a running
        // fighter.
        root->setActive(false);
        made.emplace_back(root);
        CombatantBuilder::build(*root, c.id, ClanSkill::Enemy);
        // The script is fetched by its base class and then cast to SpeciesRows. The result is null
        // both when no script was added and when the script has no SpeciesRows part, so the one
        // ASSERT below covers both failures.
        auto* elite = dynamic_cast<Creeps::SpeciesRows*>(root->getComponent<SkillScript>());
        ASSERT_NE(elite, nullptr);
        EXPECT_EQ(elite->eliteSpecies, c.species);
    }
}

class ShieldTest : public StoryScriptsTest {
protected:
    // Builds the hero at the origin facing right, with the opponent where the test wants it. That
    // position sets the length of the shield's flight, and so its duration.
    Characters::CaptainAmericaForm1Event& captain(plat::Vector2 opponentAt) {
        opponent(ClanSkill::Enemy, opponentAt);
        auto& s = form<Characters::CaptainAmericaForm1Event>(CharacterState::CapAmericaForm1, ClanSkill::Player, {0, 0},
                                                             1, maker<Characters::CaptainAmericaForm1Event>());
        fight().player.state = PlayerState::SKILL;
        return s;
    }
};

// The chest lies 1.5 above a fighter's position, so an opponent at y -0.3 has it at 1.2, level
// with the attack point. In x the way is 5.5 - 1.5 = 4 units, which at a tenth of a second means
// 40 units per second.
TEST_F(ShieldTest, AShieldThrownFourUnitsFliesATenthOfASecondAndLandsAfterItsThrowerIsHit) {
    // The attack point is at (1.5, 1.2); the opponent's chest 4 units ahead of it.
    auto& s = captain({5.5f, -0.3f});
    const PoolerRef shield = s.findPool(Own("skill2Pooler"));
    s.fire("Skill2");
    ASSERT_EQ(activeCopies(shield), 1);
    // The state changes between throw and landing. A landing that checked for SKILL again would
    // lose its damage, and the single record expected below would be missing.
    fight().player.state = PlayerState::HIT;  // hit just after the throw
    driver().runFrames(3);                    // 0.05 s
    EXPECT_TRUE(fight().damage.empty()) << "still in the air";
    // Three and five frames make 8/60 s, past the 0.1 s of flight, while the first check at 3/60 s
    // came before it. The two checks bracket the arrival without depending on its exact frame.
    driver().runFrames(5);  // 0.133 s
    ASSERT_EQ(fight().damage.size(), 1u);
    EXPECT_EQ(fight().damage[0].victim, ClanSkill::Enemy);
    EXPECT_FLOAT_EQ(fight().damage[0].hit.damage, s.Skill2Damage * 0.5f);
    EXPECT_FALSE(fight().damage[0].hit.push);
    EXPECT_EQ(activeCopies(shield), 0) << "hidden on arrival";
    // The spark comes from the pool shared by all fighters, not from one of the hero's own.
    EXPECT_EQ(activeCopies(Other::PoolerManager::ObjectPoolerManager::Instance()->effectHitPooler), 1);
    // Its thrower out of SKILL, the next blow of the clip deals nothing.
    s.fire("DamToTarget");
    EXPECT_EQ(fight().damage.size(), 1u);
}

// Pos is a field of the script that several handlers write. The arrival reads it when the shield
// lands rather than keeping a copy from the throw, so a later handler moves the spark.
TEST_F(ShieldTest, TheArrivalSparkGoesWhereTheLastHandlerLeftPos) {
    auto& s = captain({5.5f, -0.3f});
    s.fire("Skill2");
    s.fire("Skill3");  // a blow while the shield is in the air moves Pos to the chest again
    s.Pos = {9, 9};    // as another handler would leave it
    // Ten frames are about 0.167 s, enough for the 0.1 s flight. The point (9, 9) is far from both
    // fighters, so a spark found there can only have taken its place from Pos.
    driver().runFrames(10);
    const plat::GameObject* spark = activeCopy(Other::PoolerManager::ObjectPoolerManager::Instance()->effectHitPooler);
    ASSERT_NE(spark, nullptr);
    EXPECT_FLOAT_EQ(spark->transform().position().x, 9.f);
    EXPECT_FLOAT_EQ(spark->transform().position().y, 9.f);
}

class DropTest : public StoryScriptsTest {
protected:
    Creeps::Cam13Boss2Event& boss() {
        // The player's object is kept so that the test can move it during the fall.
        player = opponent(ClanSkill::Player, {3, 0});
        auto& s = form<Creeps::Cam13Boss2Event>(CharacterState::CamBoss13_Boss2, ClanSkill::Enemy, {0, 0}, 1,
                                                maker<Creeps::Cam13Boss2Event>(), false,
                                                CharacterRatioState::CreepWithSkill3);
        fight().enemy.state = PlayerState::SKILL;
        return s;
    }
    // Null until boss() has run, so a test must call boss() before it touches this pointer.
    plat::GameObject* player = nullptr;
};

TEST_F(DropTest, ADropLandsWhereThePlayerStoodEvenAfterTheBossIsHitAndHidesWithoutDamage) {
    auto& s = boss();
    const PoolerRef pool = s.findPool(Own("skill3Pooler"));
    s.fire("Skill3Instance");
    // The same object is looked at again after it has been hidden. activeCopy could no longer find
    // it then, so the test holds on to it from the start.
    plat::Ref<plat::GameObject> dropped(activeCopy(pool));
    ASSERT_TRUE(dropped);
    const auto start = dropped->transform().position();
    // The start is scattered by up to one unit to either side of the player's x of 3, hence a
    // range and not a single value. The height has no scatter.
    EXPECT_GE(start.x, 2.f);
    EXPECT_LE(start.x, 4.f);
    EXPECT_FLOAT_EQ(start.y, 10.f);
    fight().enemy.state = PlayerState::HIT;      // the boss is knocked out of SKILL
    // The player moves to x 6 during the fall. Landing at x 3 below therefore shows that the
    // target was fixed when the drop began, and also that the scatter of the start does not reach
    // the landing point.
    player->transform().setPosition({6, 0, 0});  // and the player moves away
    driver().runFrames(9);                       // 0.15 s: still falling
    EXPECT_TRUE(dropped->activeSelf());
    driver().runFrames(9);  // 0.3 s: landed and hidden
    EXPECT_FALSE(dropped->activeSelf());
    EXPECT_FLOAT_EQ(dropped->transform().position().x, 3.f);
    EXPECT_FLOAT_EQ(dropped->transform().position().y, 0.f);
    EXPECT_TRUE(fight().damage.empty()) << "the drop itself deals nothing";
    // Outside SKILL nothing more drops.
    s.fire("Skill3Instance");
    // The first drop is already hidden and the boss is still in HIT, so any active copy would have
    // to come from this second event.
    EXPECT_EQ(activeCopies(pool), 0);
}

// The index passed to fire tells the blows apart: 0 is an earlier blow without push, 1 the last
// one with push. Only the sum of the two damages is compared with Skill3Damage, so the test leaves
// open how they divide it.
TEST_F(DropTest, TwoSkillThreeBlowsDealTheWholeBudgetAndOnlyTheLastPushes) {
    auto& s = boss();
    s.fire("Skill3", 0);
    s.fire("Skill3", 1);
    ASSERT_EQ(fight().damage.size(), 2u);
    EXPECT_FLOAT_EQ(fight().damage[0].hit.damage + fight().damage[1].hit.damage, s.Skill3Damage);
    EXPECT_FALSE(fight().damage[0].hit.push);
    EXPECT_TRUE(fight().damage[1].hit.push);
    EXPECT_EQ(activeCopies(s.findPool(Own("effectSkill3Pooler"))), 2) << "its own effect for every stt";
}

class HeroShotsTest : public StoryScriptsTest {
protected:
    template <class S>
    S& hero(CharacterState id, bool awakened) {
        // The opponent stands on the Enemy side, 4 units ahead of a hero who faces right from the
        // origin.
        opponent(ClanSkill::Enemy, {4, 0});
        S& s = form<S>(id, ClanSkill::Player, {0, 0}, 1, maker<S>(), awakened);
        fight().player.state = PlayerState::SKILL;
        return s;
    }
    // Gives null both when the pool has no active shot and when the shot carries no collider, so
    // callers assert on the result before reading push or damage.
    static Physics::BasePhysicCollider* colliderOf(const PoolerRef& pool) {
        plat::GameObject* shot = activeCopy(pool);
        return shot ? shot->getComponent<Physics::BasePhysicCollider>() : nullptr;
    }
};

// Form 1 sets the push on each shot from the index it is fired with, while form 2 leaves the
// collider's own setting alone. The inner blocks end with nextCase, and their scope ends the
// references to that case's script along with it.
TEST_F(HeroShotsTest, BlackWidowsBurstPushesOnlyOnItsLastShotWhileHerHeavyBoltKeepsItsCollidersRule) {
    {
        auto& s = hero<Characters::BlackWidowForm1Event>(CharacterState::BlackWidowForm1, false);
        const PoolerRef pool = s.findPool(Own("skill2F1PlayerPooler"));
        s.fire("Skill2", 0);
        auto* first = colliderOf(pool);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->speciesPush(), Physics::SpeciesPush::UnPush);
        // Each shot of the burst carries a sixth of Skill2Damage, whereas the single heavy bolt
        // further down carries all of it.
        EXPECT_FLOAT_EQ(first->Damage(), s.Skill2Damage / 6.f);
        nextCase();
    }
    {
        auto& s = hero<Characters::BlackWidowForm1Event>(CharacterState::BlackWidowForm1, false);
        const PoolerRef pool = s.findPool(Own("skill2F1PlayerPooler"));
        s.fire("Skill2", 1);
        auto* last = colliderOf(pool);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->speciesPush(), Physics::SpeciesPush::Push);
        EXPECT_EQ(fight().notices.back(), std::make_pair(false, false)) << "the enemy AI is warned of a skill";
        nextCase();
    }
    auto& s = hero<Characters::BlackWidowForm2Event>(CharacterState::BlackWidowForm2, true);
    const PoolerRef pool = s.findPool(Own("skill2F2PlayerPooler"));
    s.fire("Skill2");
    auto* bolt = colliderOf(pool);
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->speciesPush(), Physics::SpeciesPush::Push) << "the collider's own rule";
    EXPECT_FLOAT_EQ(bolt->Damage(), s.Skill2Damage);
}

// DamToTarget3 draws on Skill 3 and DamToTarget on Skill 2. Index 0 of Skill 3 shows the shared
// spark, but index 0 of Skill 2 already has an effect of the hero's own, so the two events do not
// follow one pattern.
TEST_F(HeroShotsTest, BlackWidowsIntermediateBlowsShowTheSharedSparkAndHerLastHerOwnEffect) {
    auto& s = hero<Characters::BlackWidowForm3Event>(CharacterState::BlackWidowForm3, true);
    const PoolerRef spark = Other::PoolerManager::ObjectPoolerManager::Instance()->effectHitPooler;
    s.fire("DamToTarget3", 0);
    EXPECT_EQ(activeCopies(spark), 1);
    s.fire("DamToTarget3", 1);
    EXPECT_EQ(activeCopies(s.findPool(Own("effectSkill3F3Pooler"))), 1);
    s.fire("DamToTarget", 0);
    EXPECT_EQ(activeCopies(s.findPool(Own("effectSkill2F3Pooler"))), 1);
    s.fire("DamToTarget", 1);
    EXPECT_EQ(activeCopies(s.findPool(Own("effectSkill2FinalF3Pooler"))), 1);
    ASSERT_EQ(fight().damage.size(), 4u);
    // The records lie in firing order: 0 and 1 are the Skill 3 blows, 2 and 3 the Skill 2 blows.
    // Moving a fire call above changes which blow each index means.
    EXPECT_FLOAT_EQ(fight().damage[0].hit.damage, s.Skill3Damage / 13.f);
    EXPECT_FALSE(fight().damage[0].hit.push);
    EXPECT_TRUE(fight().damage[1].hit.push);
    EXPECT_FLOAT_EQ(fight().damage[2].hit.damage, s.Skill2Damage / 3.f);
}

}  // namespace
