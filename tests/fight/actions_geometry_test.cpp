// The fixed paths of the actions and reactions: which combo taps are taken, where a dash, a
// jump, a knock-back, a knock-down and a final knock-out's slide end, always inside the arena.
#include <gtest/gtest.h>

#include <cmath>

#include "fight/FightFixture.h"
#include "fight/GeneralIndex.h"

namespace {

using Base::GameState;
using fighttest::Body;
using fighttest::FightFixture;
using State = PlayerState;

// Puts the fight into the Playing phase before a test starts. The tests then place the bodies by
// hand; the arena ends at x -10.5 and 10.5, and the ground is y 0.
class ActionsGeometry : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        playing();
    }
    void place(const Body& b, float x, float y = 0) { b.object->transform().setPosition({x, y}); }
    // Facing is held in the local scale, and the actions take their direction from it, so it has
    // to be set before the action starts.
    void face(const Body& b, bool right) {
        b.object->transform().setLocalScale(right ? Base::GeneralIndex::RightFace : Base::GeneralIndex::LeftFace);
    }
    float x(const Body& b) const { return at(b).x; }
};

// --- The combo.

struct Tap {
    const char* what;
    int endStep;    // 0: a tap of the attack button; n: the end of step n's clip
    int requested;  // _currentAttack after it
    int playing;    // the "attack" parameter after it
    bool recoil;    // the recoil runs
};

// _currentAttack is the step asked for and BoolAttack the step playing; the first may lead by one
// at most. When a step ends, the next one plays if it was asked for; otherwise the recoil starts
// and taps are refused until it is over.
TEST_F(ActionsGeometry, TheComboTakesOneTapAheadOfThePlayingStepAndNoneDuringTheRecoil) {
    place(playerBody, -5);
    place(enemyBody, 5);
    const Tap taps[] = {
        {"first tap starts step 1", 0, 1, 1, false},
        {"second tap waits for step 1", 0, 2, 1, false},
        {"third tap is refused while one waits", 0, 2, 1, false},
        {"step 1 ends: step 2 plays", 1, 2, 2, false},
        {"a stale end changes nothing", 1, 2, 2, false},
        {"step 2 ends with nothing asked: recoil", 2, 2, 2, true},
        {"a tap during the recoil is refused", 0, 2, 2, true},
    };
    for (const Tap& t : taps) {
        SCOPED_TRACE(t.what);
        if (t.endStep == 0)
            player->BtnAttack();
        else
            player->EventEndAttack(t.endStep);
        EXPECT_EQ(player->_currentAttack, t.requested);
        EXPECT_EQ(player->BoolAttack(), t.playing);
        EXPECT_EQ(player->_currentRecoilAttack > 0, t.recoil);
        EXPECT_EQ(player->PlayerState(), State::ATTACK);
    }
    driver().runFor(0.3f);
    EXPECT_EQ(player->BoolAttack(), 0) << "the recoil's end closes the combo";

    // Five steps at most.
    player->StopAction(true);
    // Clearing the recoil by hand lets the next tap start a new combo at once.
    player->_currentRecoilAttack = 0;
    player->BtnAttack();
    // Each pass asks for the next step and then ends the current one, so step 2 plays after the
    // first pass. In the fifth pass the tap is refused, nothing is waiting, and the final recoil
    // starts.
    for (int step = 1; step <= 5; ++step) {
        player->BtnAttack();
        player->EventEndAttack(step);
    }
    EXPECT_EQ(player->_currentAttack, 5);
    EXPECT_EQ(player->BoolAttack(), 5);
    EXPECT_FLOAT_EQ(player->_currentRecoilAttack, Base::GeneralIndex::_recoilAttackFinal);
}

// --- The dash.

struct DashCase {
    const char* name;
    float from, opponent;
    float end;
};

TEST_F(ActionsGeometry, ADashEndsAtLeastOneAndAHalfFromTheOpponentAndInsideTheArena) {
    // A dash covers 7: -8 to -1. From 0 it would reach 7, so an opponent at 8 or 6 moves the end
    // to 8 - 1.5 = 6.5 or 6 + 1.5 = 7.5. From 5 it is cut at 10.5, but with an opponent at 9.5 the
    // far side would be 11, outside, so it ends at 9.5 - 1.5 = 8.
    const DashCase cases[] = {
        {"open ground", -8, 8, -1},
        {"would end 1 short: 1.5 short", 0, 8, 6.5f},
        {"would end 1 past: 1.5 past", 0, 6, 7.5f},
        {"the arena end", 5, -3, 10.5f},
        {"past the opponent is outside: stays short", 5, 9.5f, 8},
        {"leftward, 1 past: 1.5 past", 0, -6, -7.5f},
    };
    for (const DashCase& c : cases) {
        SCOPED_TRACE(c.name);
        player->StopAction(true);
        place(playerBody, c.from);
        place(enemyBody, c.opponent);
        face(playerBody, c.name[0] != 'l' && c.from < c.end);
        player->Dash();
        driver().runFor(0.4f);
        EXPECT_NEAR(x(playerBody), c.end, 1e-4f);
    }
}

// --- The jump.

struct JumpCase {
    const char* name;
    float from;
    float walk;  // -1 back, 0 straight up, 1 forward
    float apex, landing;
};

TEST_F(ActionsGeometry, AJumpLandsInsideTheArena) {
    place(enemyBody, 10.4f);  // to the right: the player faces right
    // A walking jump has its apex 3.5 along and lands 5 along: from -5 that is -1.5 and 0. Each
    // point is held inside the arena, so from 8 the apex at 11.5 and the landing at 13 both become
    // 10.5.
    const JumpCase cases[] = {
        {"forward in the open", -5, 1, -1.5f, 0},
        {"forward near the right end", 8, 1, 10.5f, 10.5f},
        {"back near the left end", -8, -1, -10.5f, -10.5f},
        {"straight up", 2, 0, 2, 2},
    };
    for (const JumpCase& c : cases) {
        SCOPED_TRACE(c.name);
        player->StopAction(true);
        place(playerBody, c.from);
        face(playerBody, true);
        player->BoolWalk(c.walk);
        player->BtnJump();
        // Scripted animators play no clips, so the clip's event is sent by hand. It sets both
        // targets, which are read before time runs.
        player->EventJump();
        EXPECT_NEAR(player->_targetJump.x, c.apex, 1e-4f);
        EXPECT_NEAR(player->_targetOnGround.x, c.landing, 1e-4f);
        driver().runFor(0.6f);
        EXPECT_NEAR(x(playerBody), c.landing, 1e-4f);
        EXPECT_NEAR(at(playerBody).y, 0.f, 1e-4f);
    }
}

// --- Reactions.

struct SlideCase {
    const char* name;
    float from, end;
};

// The slide is 6 long: 2.5 to 8.5. With 4 left it is cut at the wall, but with only 2 left it
// turns round and runs its full length, 8.5 - 6 = 2.5.
TEST_F(ActionsGeometry, AKnockBackSlidesToTheWallOrThroughTheOpponentWhenTooClose) {
    // The enemy faces left (the player is to its left): it slides toward +x.
    const SlideCase cases[] = {
        {"8 from the wall: the full 6", 2.5f, 8.5f},
        {"4 from the wall: to the wall", 6.5f, 10.5f},
        {"2 from the wall: 6 the other way", 8.5f, 2.5f},
    };
    place(playerBody, -9);
    for (const SlideCase& c : cases) {
        SCOPED_TRACE(c.name);
        enemy->ResetActionBoolIfActive(true);  // the previous slide's PUSH ends too
        place(enemyBody, c.from);
        face(enemyBody, false);
        enemy->BtnHit(5);
        EXPECT_EQ(enemy->_hitState, HitState::PUSH);
        driver().runFor(0.7f);
        EXPECT_NEAR(x(enemyBody), c.end, 1e-4f);
    }
}

TEST_F(ActionsGeometry, AKnockDownLandsInsideTheArenaAfterAFlightTimedByItsDistance) {
    place(enemyBody, 5);
    place(playerBody, -9.5f, 2.f);
    face(playerBody, true);
    player->BtnHitJump();
    EXPECT_EQ(hub->GameState(), GameState::Waiting);
    // sqrt(5) * 0.098 is about 0.219 s. The body is checked at 0.189 s, still in the air, and at
    // 0.249 s, landed.
    const float flight = std::sqrt(1.f + 4.f) * 0.098f;  // 1 back to the end, 2 down
    driver().runFor(flight - 0.03f);
    EXPECT_GT(at(playerBody).y, 0.f);
    driver().runFor(0.06f);
    EXPECT_NEAR(x(playerBody), -10.5f, 1e-4f);
    EXPECT_NEAR(at(playerBody).y, 0.f, 1e-4f);
}

struct KoCase {
    bool playerFalls;
    float from;
    float firstEnd, secondEnd;
};

// Runs one final knock-out with 1000 damage against 100 hp. The fallen body faces its opponent and
// slides backwards, 2.5 first and then up to 1.5 more.
class FinalKnockOut : public ActionsGeometry {
protected:
    void run(const KoCase& c) {
        const Body& fallen = c.playerFalls ? playerBody : enemyBody;
        const Body& other = c.playerFalls ? enemyBody : playerBody;
        place(fallen, c.from);
        place(other, c.playerFalls ? 3.f : 0.f);
        face(fallen, c.playerFalls);
        if (c.playerFalls)
            player->AddDamage(1000, false, Base::Physics::SpeciesDamage::Skill, false);
        else
            enemy->AddDamage(1000, false, false, Base::Physics::SpeciesDamage::Skill, false);
        EXPECT_EQ(hub->GameState(), GameState::After);
        // The first slide ends in slow motion, then the second runs as the clock speeds up again.
        EXPECT_TRUE(driver().runUntil([&] { return std::fabs(x(fallen) - c.firstEnd) < 0.03f; }, 300));
        driver().runFor(3.f);
        EXPECT_NEAR(x(fallen), c.secondEnd, 1e-4f);
    }
};

// The second slide would reach 9.5 + 1.5 = 11 and is cut at 10.5.
TEST_F(FinalKnockOut, TheEnemysSlideStopsAtTheArenaEnd) { run({false, 7, 9.5f, 10.5f}); }

// No wall is met here: -3 - 2.5 = -5.5, then -5.5 - 1.5 = -7. hub->changeHeroPosition must hold
// the end of the second slide, not of the first.
TEST_F(FinalKnockOut, ThePlayersSlideGoesTheFullWayAndMarksWhereARevivedHeroAppears) {
    run({true, -3, -5.5f, -7});
    EXPECT_NEAR(hub->changeHeroPosition.x, -7.f, 1e-4f);
}

}  // namespace
