// The damage intake of both controllers: the arithmetic of blocked and unblocked hits (hit
// points lost, mana gained), the tutorial's scaling, the full-damage switch, and the hits that
// count for nothing (a frozen attacker, a finished fight).
#include <gtest/gtest.h>

#include <functional>

#include "fight/FightFixture.h"

namespace {

using Base::GameState;
using Base::Physics::SpeciesDamage;
using fighttest::FightFixture;
using State = PlayerState;

// Every test starts with the fight already in play, because the base set-up runs first and
// playing() follows it. The finished-fight case has to leave that state on purpose.
class DamageIntake : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        playing();
    }
};

// Each value is its own bit, so one case can combine conditions, as FullDamage | Guard does.
// FullDamage sets the hub's isFullDamage, and with it set an unblocked hit costs no hit points.
enum Setting : unsigned { None = 0, Guard = 1, Tutorial = 2, FullDamage = 4, Frozen = 8, Over = 16, Transforming = 32 };

struct IntakeCase {
    const char* name;
    unsigned settings;
    float damage;
    float hp, mp;  // the player's after the hit (it starts at 100 of 100 and 250 of 500 mana)
};

TEST_F(DamageIntake, ThePlayersHitPointsAndManaAfterEachKindOfHit) {
    // Mana gained is half the damage left after scaling, and at least 1. Unblocked, 40 takes 40
    // hit points and gives 20 mana (270); in the tutorial 40 becomes 4, which gives 2 (252).
    // Blocked, 100 becomes 5, and 10 would become 0.5 but is raised to 1.
    const IntakeCase cases[] = {
        {"unblocked", None, 40, 60, 270},
        {"unblocked, tiny: at least 1 mana", None, 1, 99, 251},
        {"blocked: 5 %", Guard, 100, 95, 251},
        {"blocked, small: at least 1", Guard, 10, 99, 251},
        {"tutorial: a tenth", Tutorial, 40, 96, 252},
        {"full damage off: unblocked", FullDamage, 40, 100, 251},
        {"full damage off: blocked", FullDamage | Guard, 40, 99, 251},
        {"frozen attacker", Frozen, 40, 100, 250},
        {"finished fight", Over, 40, 100, 250},
        {"while transforming", Transforming, 40, 100, 250},
    };
    for (const IntakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both switches are written in every case, so the reset at the end of the loop leaves them
        // alone.
        hub->isTutorial = c.settings & Tutorial;
        hub->isFullDamage = c.settings & FullDamage;
        enemy->SetAnimator(c.settings & Frozen ? 0.f : 1.f);
        if (c.settings & Over) hub->GameState(GameState::After);
        if (c.settings & Guard) player->PlayerState(State::DEFEND);
        if (c.settings & Transforming) player->PlayerState(State::ACTIVE);

        player->AddDamage(c.damage, false, SpeciesDamage::Skill, false);
        EXPECT_FLOAT_EQ(player->Hp(), c.hp);
        EXPECT_FLOAT_EQ(player->Mp(), c.mp);

        // Back to the starting line for the next case.
        enemy->SetAnimator(1);
        playing();
        player->StopAction(true);
        player->PlayerState(State::IDLE);
        player->Hp(100);
        player->Mp(250);
    }
}

TEST_F(DamageIntake, OnlyACombatHitCallsTheHitCallbackAndAFrozenAttackersHitCallsNothing) {
    int hits = 0, guards = 0;
    auto none = [] {};
    // The callbacks are told apart by position only: the third counts guards and the sixth counts
    // hits.
    player->SetEvent(
        none, none, [&] { ++guards; }, none, none, [&] { ++hits; }, none, none);
    player->AddDamage(10, false, SpeciesDamage::Skill, false);
    EXPECT_EQ(hits, 0);
    player->AddDamage(10, false, SpeciesDamage::Normal, true);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(player->_mustFall);
    player->StopAction(true);
    player->PlayerState(State::DEFEND);
    // A blocked combat hit calls both callbacks, so guards goes to 1 and hits goes from 1 to 2.
    player->AddDamage(10, false, SpeciesDamage::Normal, true);
    EXPECT_EQ(guards, 1);
    EXPECT_EQ(hits, 2);
    enemy->SetAnimator(0);
    player->AddDamage(10, false, SpeciesDamage::Normal, true);
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(guards, 1);
}

TEST_F(DamageIntake, TheEnemyTakesDoubleInTheTutorialAndCountsCombos) {
    hub->isTutorial = true;
    // 20 is doubled to 40, which leaves 60 hit points, and half of that 40 is the 20 mana gained.
    enemy->AddDamage(20, false, false, SpeciesDamage::Normal, true);
    EXPECT_FLOAT_EQ(enemy->Hp(), 60.f);
    EXPECT_FLOAT_EQ(enemy->Mp(), 270.f);
    EXPECT_EQ(hub->combo, 1);
    enemy->StopAction(true);
    enemy->AddDamage(5, false, true, SpeciesDamage::Normal, true);
    EXPECT_EQ(hub->combo, 3) << "a critical hit counts twice";
}

TEST_F(DamageIntake, AKnockOutSetsHitPointsToExactlyZeroAndClearsTheEnemysPlan) {
    // A pending attack, a chain and a running delay are set by hand, so the knock-out has a plan
    // to clear.
    enemy->_eventAttack = true;
    enemy->_combo = 2;
    enemy->_delayTime = 1.f;
    enemy->AddDamage(500, false, false, SpeciesDamage::Skill, false);
    EXPECT_FLOAT_EQ(enemy->Hp(), 0.f);
    EXPECT_FALSE(enemy->_eventAttack);
    EXPECT_EQ(enemy->_combo, 0);
    EXPECT_EQ(enemy->_accelerateAi, 1);
    const float hp = enemy->Hp();
    enemy->AddDamage(10, false, false, SpeciesDamage::Skill, false);
    EXPECT_FLOAT_EQ(enemy->Hp(), hp) << "a pending knock-out takes no further hit";
}

}  // namespace
