// The shared animator controller and the clip-event protocol, played for real: the clips'
// events reach the controllers through the combatant's script and walk the state machine
// through jumps, dashes, the combo, skills and knock-downs and back to idle.
#include <gtest/gtest.h>

#include <algorithm>

#include "fight/FightFixture.h"

namespace {

using Base::GameState;
using fighttest::FightFixture;
using State = PlayerState;

class ClipProtocol : public FightFixture {
protected:
    // With scripted animators off, the clips run and their events move the state machine, so these
    // tests have to let frames pass where others call the events by hand.
    bool scriptedAnimators() const override { return false; }
    void SetUp() override {
        FightFixture::SetUp();
        playing();
        step(2);
    }
    // Runs until the player is back in IDLE (false after the given seconds).
    bool untilIdle(float seconds) {
        // The limit is converted at 60 frames a second, so untilIdle(2) allows 120 frames. Callers
        // assert the result, since a move that never ends would otherwise only show up as wrong
        // positions.
        return driver().runUntil([this] { return player->PlayerState() == State::IDLE; },
                                 static_cast<int>(seconds * 60));
    }
};

TEST_F(ClipProtocol, AStandingJumpRisesThreeUnitsAndLandsWhereItTookOff) {
    player->Jump();
    EXPECT_EQ(player->PlayerState(), State::JUMP);
    EXPECT_EQ(player->_jumpState, JumpState::IDLE_START);
    float top = 0;
    driver().runUntil(
        [&] {
            // The height is sampled before the state is tested, so the frame that ends the jump
            // counts too. One sample a frame can miss the exact top, hence the tolerance of 0.3
            // below.
            top = std::max(top, at(playerBody).y);
            return player->PlayerState() == State::IDLE;
        },
        120);
    EXPECT_EQ(player->PlayerState(), State::IDLE);
    EXPECT_NEAR(top, 3.f, 0.3f);
    EXPECT_FLOAT_EQ(at(playerBody).y, 0.f);
    EXPECT_FLOAT_EQ(at(playerBody).x, -5.f);
    EXPECT_EQ(player->BoolJumpFront(), 0);
}

TEST_F(ClipProtocol, AForwardJumpAndADashEndWhereTheirRulesPutThem) {
    player->_right = true;
    // The walk value set before the jump turns it into a forward one: the same call without it
    // starts with IDLE_START in the test above.
    player->BoolWalk(1);
    player->Jump();
    EXPECT_EQ(player->_jumpState, JumpState::FRONT_START);
    ASSERT_TRUE(untilIdle(2));
    EXPECT_FLOAT_EQ(at(playerBody).x, 0.f) << "5 units forward";
    player->_right = false;
    player->BoolWalk(0);
    // The player now stands at 0 and the opponent at 8. A dash that would end at 7 is 1 unit short
    // of the opponent, so it is pulled back to 8 - 1.5 = 6.5.
    enemyBody.object->transform().setPosition({8, 0});
    step(2);
    player->Teleport();
    EXPECT_EQ(player->PlayerState(), State::DASH);
    EXPECT_FLOAT_EQ(player->Mp(), 250.f - 80.f);
    ASSERT_TRUE(untilIdle(2));
    EXPECT_FLOAT_EQ(at(playerBody).x, 8.f - 1.5f) << "a dash 1 unit short of the opponent stops 1.5 short";
}

TEST_F(ClipProtocol, FiveTapsPlayTheWholeComboAndItsRecoilEndsIt) {
    enemyBody.object->transform().setPosition({-2, 0});
    int highest = 0;
    for (int tap = 0; tap < 5; ++tap) {
        player->Attack();
        // Each tap waits until the counter has passed the number of earlier taps: the first until
        // it reads 1, the fifth until it reads 5. The highest value is kept on the way, because
        // the counter is back at 0 when the combo is over.
        driver().runUntil(
            [&] {
                highest = std::max(highest, player->BoolAttack());
                return player->BoolAttack() > tap;
            },
            60);
    }
    player->Attack();  // a sixth step is never played
    ASSERT_TRUE(untilIdle(3));
    EXPECT_EQ(highest, 5);
    EXPECT_EQ(player->_currentAttack, 0);
    EXPECT_EQ(player->BoolAttack(), 0);
}

TEST_F(ClipProtocol, ASkillCinematicEndsWithTheSkillAndTheFightPlaysOn) {
    player->Skill2();
    EXPECT_EQ(player->PlayerState(), State::SKILL);
    EXPECT_EQ(hub->GameState(), GameState::Motion);
    EXPECT_FLOAT_EQ(enemy->GetAnimatorSpeed(), 0.f);
    ASSERT_TRUE(untilIdle(3));
    EXPECT_EQ(hub->GameState(), GameState::Playing);
    EXPECT_FLOAT_EQ(enemy->GetAnimatorSpeed(), 1.f);
    EXPECT_FALSE(player->_isCinematic);
    // The skill takes 150 of the 250 mana, leaving 100.
    EXPECT_FLOAT_EQ(player->Mp(), 250.f - 150.f);
}

TEST_F(ClipProtocol, AKnockDownHoldsTheFightUntilTheFallenStandsAgain) {
    player->BtnHitJump();
    EXPECT_EQ(hub->GameState(), GameState::Waiting);
    ASSERT_TRUE(untilIdle(3));
    EXPECT_FLOAT_EQ(at(playerBody).y, 0.f);
    // The player starts at -5 and the opponent stands to its right, so the flight of 3 units ends
    // at -8.
    EXPECT_FLOAT_EQ(at(playerBody).x, -8.f) << "a 3-unit flight away from the opponent";
    EXPECT_EQ(hub->GameState(), GameState::Waiting);
    // Standing up does not resume the fight at once: the phase is still Waiting when the player is
    // idle, and turns to Playing within the next 0.4 seconds.
    driver().runFor(0.4f);
    EXPECT_EQ(hub->GameState(), GameState::Playing);
}

TEST_F(ClipProtocol, WalkingIsOnlyAskedForFromIdleWalkGuardOrCharge) {
    enemyBody.object->transform().setPosition({9, 0});
    player->Attack();
    step(3);
    player->_right = true;
    player->BoolWalk(1);
    step(10);
    EXPECT_EQ(player->PlayerState(), State::ATTACK) << "the walk does not cut the combo step";
    // The walk value stays set during the combo step, so the walk begins by itself once the step
    // is over, without a second request. From the start at -5, passing -4 takes more than one unit
    // of real travel.
    ASSERT_TRUE(driver().runUntil([this] { return player->PlayerState() == State::MOVE; }, 120));
    driver().runFor(0.5f);
    EXPECT_GT(at(playerBody).x, -4.f);
}

}  // namespace
