// What a hit does to the enemy beyond its hit points: the hit variant (never the same twice in
// a row), the training opponent's refill, an airborne push's knock-down, an airborne knock-out,
// and where a knock-out leads in a team fight (the next member, or the end of the fight).
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "fight/FightFixture.h"

namespace {

using Base::GameState;
using Base::Physics::SpeciesDamage;
using fighttest::Body;
using fighttest::FightFixture;

class HitReactions : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        playing();
    }
    void hitEnemy(float damage, bool push = false, SpeciesDamage species = SpeciesDamage::Normal) {
        enemy->AddDamage(damage, push, false, species, false);
    }
    // Lifts the enemy off the ground, as a jump or a launch would.
    void airborne() { enemyBody.object->transform().setPosition({5, 2}); }
};

TEST_F(HitReactions, TheHitVariantNeverRepeatsAndAPushPlaysItsOwn) {
    enemy->SetEnemy(record(1e6f), ratio(), enemyBody.animator, &enemyBody.object->transform(), enemyBody.cameraTarget,
                    TranformState::TranformAwaken, nullptr, Sex::Female);
    std::vector<int> variants;
    for (int i = 0; i < 60; ++i) {
        hitEnemy(1);
        variants.push_back(enemy->_oldHit);
        step(45);  // the recoil ends
    }
    std::set<int> seen;
    for (size_t i = 0; i < variants.size(); ++i) {
        EXPECT_GE(variants[i], 1);
        EXPECT_LE(variants[i], 4);
        if (i > 0) {
            EXPECT_NE(variants[i], variants[i - 1]) << "hit " << i;
        }
        seen.insert(variants[i]);
    }
    EXPECT_EQ(seen.size(), 4u) << "every variant comes up";
    hitEnemy(1, true);
    EXPECT_EQ(enemy->_oldHit, 5) << "a push on the ground plays the push reaction";
}

TEST_F(HitReactions, AnAirbornePushKnocksDownAndAnAirborneHitWithoutOneDoesNot) {
    airborne();
    hitEnemy(1);
    EXPECT_FALSE(enemy->BoolHitJump()) << "a plain hit in the air is a hit reaction";
    EXPECT_GE(enemy->_oldHit, 1);
    EXPECT_LE(enemy->_oldHit, 4);
}

// A hit in the air that neither pushes nor must fall stops the jump that carried the body: when
// its recoil ends the body drops to the ground and fights on from there, instead of hanging in
// the air, where its combo never reaches an opponent on the ground.
TEST_F(HitReactions, AnAirborneHitWithoutAKnockDownDropsToTheGroundWhenItsRecoilEnds) {
    for (SpeciesDamage species : {SpeciesDamage::Normal, SpeciesDamage::Skill}) {
        SCOPED_TRACE(static_cast<int>(species));
        enemy->StopAction(true);
        airborne();
        hitEnemy(1, false, species);
        ASSERT_EQ(enemy->EnemyState(), PlayerState::HIT);
        enemy->EventEndHit();  // the hit clip's end starts the recoil
        ASSERT_TRUE(driver().runUntil([&] { return at(enemyBody).y <= 0; }, 300)) << "still in the air";
        EXPECT_FALSE(enemy->BoolHitJump()) << "a drop, not a knock-down";
        EXPECT_EQ(hub->GameState(), GameState::Playing);
        ASSERT_TRUE(driver().runUntil([&] { return !enemy->BoolFall(); }, 60));
    }
}

// A push in the air knocks down, from a combo's last step or a skill alike.
class AirbornePush : public HitReactions, public ::testing::WithParamInterface<SpeciesDamage> {};

TEST_P(AirbornePush, KnocksDownAndHoldsTheFightUntilTheLanding) {
    airborne();
    hitEnemy(1, true, GetParam());
    EXPECT_TRUE(enemy->BoolHitJump());
    EXPECT_EQ(hub->GameState(), GameState::Waiting) << "the knock-down holds the fight";
    EXPECT_GT(enemy->Hp(), 0.f);
    ASSERT_TRUE(driver().runUntil([&] { return !enemy->BoolHitJump(); }, 300)) << "it lands";
    EXPECT_LE(enemyBody.object->transform().position().y, 0.f);
}

INSTANTIATE_TEST_SUITE_P(ComboAndSkill, AirbornePush, ::testing::Values(SpeciesDamage::Normal, SpeciesDamage::Skill));

TEST_F(HitReactions, AnAirborneKnockOutFallsFirstAndEndsTheFightOnLanding) {
    airborne();
    hitEnemy(1000);
    EXPECT_FLOAT_EQ(enemy->Hp(), 0.f);
    EXPECT_TRUE(enemy->BoolHitJump()) << "knocked out in the air: the fall first";
    EXPECT_NE(hub->GameState(), GameState::After) << "the end waits for the landing";
    EXPECT_TRUE(driver().runUntil([&] { return hub->GameState() == GameState::After; }, 300));
    EXPECT_EQ(enemy->EnemyState(), PlayerState::DEAD);
    EXPECT_LE(enemyBody.object->transform().position().y, 0.f);
    EXPECT_EQ(hub->_speciesView, ClanSkill::Enemy);
}

class TrainingHits : public HitReactions {
protected:
    void configure() override { hub->typeMode = DataUtils::TYPE_MODE::TRANINING; }
};

TEST_F(TrainingHits, ATrainingOpponentAtZeroHitPointsRefillsAndFightsOn) {
    hitEnemy(40);
    EXPECT_FLOAT_EQ(enemy->Hp(), 60.f);
    step(45);
    hitEnemy(1000);
    EXPECT_FLOAT_EQ(enemy->Hp(), enemy->_maxHp) << "the bar refills";
    EXPECT_NE(enemy->EnemyState(), PlayerState::DEAD);
    EXPECT_EQ(hub->GameState(), GameState::Playing) << "no knock-out";
    EXPECT_GE(enemy->_oldHit, 1);
    EXPECT_LE(enemy->_oldHit, 4);
}

class TeamKnockOut : public HitReactions {
protected:
    void configure() override { hub->typeCharacterMode = DataUtils::TYPE_CHARACTER_MODE::MUTILVSMUTIL; }
    void SetUp() override {
        HitReactions::SetUp();
        hub->players.emplace_back(playerBody.object);
        second = makeBody("SecondEnemy", {5, 0});
        second.object->setActive(false);
        hub->enemies = {plat::Ref<plat::GameObject>(enemyBody.object), plat::Ref<plat::GameObject>(second.object)};
        hub->enemySprites = {"a", "b"};
    }
    Body second;
};

TEST_F(TeamKnockOut, AKnockedOutMemberIsReplacedAndTheLastOneEndsTheFight) {
    hitEnemy(1000);
    EXPECT_TRUE(hub->IsChangeEnemy) << "the next member comes in";
    EXPECT_NE(hub->_speciesView, ClanSkill::Enemy);
    driver().runFor(1.1f);
    ASSERT_EQ(hub->enemies.size(), 1u);
    EXPECT_EQ(hub->enemies.front().get(), second.object);
    EXPECT_TRUE(second.object->activeSelf());
    EXPECT_FALSE(enemyBody.object->activeSelf());
    EXPECT_EQ(hub->enemySprites, (std::vector<std::string>{"b", "a"}));

    // The second member registers as its script would, and its knock-out is the last.
    enemy->SetEnemy(record(), ratio(), second.animator, &second.object->transform(), second.cameraTarget,
                    TranformState::TranformAwaken, nullptr, Sex::Female);
    hub->IsChangeEnemy = false;
    playing();
    hitEnemy(1000);
    EXPECT_FALSE(hub->IsChangeEnemy);
    EXPECT_EQ(hub->_speciesView, ClanSkill::Enemy) << "the enemy's side has fallen";
    EXPECT_EQ(hub->GameState(), GameState::After);
}

}  // namespace
