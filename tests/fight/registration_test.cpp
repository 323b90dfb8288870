// A combatant's registration with its side's controller: the first set-up of a fight (boosts,
// tutorial stats), a team member entering, a revived member and an awakening that keeps the
// filled fraction of the hit-point bar.
#include <gtest/gtest.h>

#include "fight/FightFixture.h"
#include "fight/GeneralIndex.h"

namespace {

using Base::GameState;
using fighttest::Body;
using fighttest::FightFixture;
using State = PlayerState;

// Shortens the long registration calls to a body and its stats. FightFixture has both sides
// registered already, so a further registration counts as a later form unless freshPlayer() has
// cleared the controller's animator first.
class Registration : public FightFixture {
protected:
    void registerPlayer(const Body& b, IndexInformation info, TranformState transform = TranformState::TranformAwaken) {
        player->SetPlayer(info, ratio(), b.animator, &b.object->transform(), b.cameraTarget, transform, nullptr,
                          Sex::Male);
    }
    void registerEnemy(const Body& b, IndexInformation info) {
        enemy->SetEnemy(info, ratio(), b.animator, &b.object->transform(), b.cameraTarget,
                        TranformState::TranformAwaken, nullptr, Sex::Female);
    }
    // The controller forgets its form: the next registration is a fight's first.
    void freshPlayer() { player->_animator = nullptr; }
};

// The base 100 hit points become 130 through the 30 % boost, and the full-power boost fills mana
// to 500. Both boost flags are used up, while the member flags stay set for a later registration.
TEST_F(Registration, TheFirstSetUpTakesTheOneShotBoostsAndIgnoresTheMemberFlags) {
    EXPECT_FLOAT_EQ(enemy->Hp(), 100.f);
    EXPECT_FLOAT_EQ(enemy->Mp(), 250.f) << "the enemy starts with half its mana";
    EXPECT_FLOAT_EQ(at(enemyBody).x, 5.f);

    freshPlayer();
    hub->isFight30HP = true;
    hub->IsFightFullPower = true;
    hub->IsChangeHero = true;
    hub->IsRevival(true);
    // Away from the starting spot, so that -5 below shows the set-up moved the body.
    playerBody.object->transform().setPosition({3, 0});
    registerPlayer(playerBody, record(100, 500));
    EXPECT_FLOAT_EQ(player->_maxHp, 130.f);
    EXPECT_FLOAT_EQ(player->Hp(), 130.f);
    EXPECT_FLOAT_EQ(player->Mp(), 500.f);
    EXPECT_FLOAT_EQ(at(playerBody).x, -5.f);
    EXPECT_FALSE(hub->isFight30HP);
    EXPECT_FALSE(hub->IsFightFullPower);
    EXPECT_TRUE(hub->IsChangeHero) << "a first set-up is no team change";
    EXPECT_TRUE(hub->IsRevival());
}

// The record asks for 900 mana, but the lesson's maximum of 400 wins, and half of that is the
// starting 200.
TEST_F(Registration, InTheTutorialEveryFormGetsTheLessonStatsAndStartsWithTwoHundredMana) {
    freshPlayer();
    hub->isTutorial = true;
    hub->IsFightFullPower = true;
    registerPlayer(playerBody, record(100, 900));
    EXPECT_FLOAT_EQ(player->_maxMp, 400.f);
    EXPECT_FLOAT_EQ(player->Mp(), 200.f);
    EXPECT_TRUE(hub->IsFightFullPower) << "the tutorial does not use the full-power boost";
}

// The share 40 / 100 = 0.4 is applied to the new maximum: 0.4 * 250 = 100. The new form stands at
// 1, where the old one was, and is not sent to the starting spot.
TEST_F(Registration, AnAwakeningKeepsTheFilledFractionWithNoManaInPlace) {
    player->Hp(40);  // 40 % of 100
    playerBody.object->transform().setPosition({1, 0});
    player->PlayerState(State::ACTIVE);
    player->BoolActive(true);
    Body next = makeBody("NextForm", {1, 0});
    registerPlayer(next, record(250, 800), TranformState::TranformNewMode);
    EXPECT_FLOAT_EQ(player->Hp(), 100.f);
    EXPECT_FLOAT_EQ(player->Mp(), 0.f);
    EXPECT_FLOAT_EQ(at(next).x, 1.f);
    EXPECT_FALSE(player->BoolActive()) << "a registration during the transformation clears it";
    EXPECT_TRUE(player->_eventActive) << "the next form shows no transform button";

    // The fraction has to be taken from the clamped value. A raw -20 of 100 would carry over to
    // the new maximum of 300 as -60.
    enemy->Hp(-20);  // past zero reads as zero
    Body nextEnemy = makeBody("NextEnemyForm", {5, 0});
    registerEnemy(nextEnemy, record(300, 500));
    EXPECT_FLOAT_EQ(enemy->Hp(), 0.f);
}

// Thirty percent of 200 is 60. Mana and place come from the hub and not from the record or the
// body, and the flag is cleared so that the next registration is not taken for a revival.
TEST_F(Registration, ARevivedMemberGetsThirtyPercentAndItsSavedManaWhereItFell) {
    hub->IsRevival(true);
    hub->currentMpPlayer = 123.f;
    hub->changeHeroPosition = {2.f, 0.f};
    Body revived = makeBody("Revived", {0, 0});
    registerPlayer(revived, record(200, 500));
    EXPECT_FLOAT_EQ(player->Hp(), 60.f);
    EXPECT_FLOAT_EQ(player->Mp(), 123.f);
    EXPECT_FLOAT_EQ(at(revived).x, 2.f);
    EXPECT_FALSE(hub->IsRevival());
}

// One entrance along the x axis. The fallen member's side of the opponent decides which end the
// new one enters from.
struct EntranceCase {
    const char* name;
    float fallenX, opponentX;
    float edgeX;   // where the member enters
    float target;  // where its dash ends
};

// A member fallen at 6 with the opponent at 0 is followed from the right end, 10.5, to 6 + 1 = 7.
// Fallen at 10, the sum 11 would lie outside, so the dash stops at 10.5. Fallen at -4 with the
// opponent at 3, everything mirrors: from -10.5 to -5.
TEST_F(Registration, AnEnteringMemberDashesInToOneUnitBehindWhereItsPredecessorLay) {
    const EntranceCase cases[] = {
        {"far from the right end", 6.f, 0.f, 10.5f, 7.f},
        {"half a unit from the right end", 10.f, 0.f, 10.5f, 10.5f},
        {"left of the opponent", -4.f, 3.f, -10.5f, -5.f},
    };
    plat::GameObject* left = plat::GameObject::create("Left");
    left->transform().setPosition({Base::GeneralIndex::LeftTarget.x, 0});
    plat::GameObject* right = plat::GameObject::create("Right");
    right->transform().setPosition({Base::GeneralIndex::RightTarget.x, 0});
    hub->left = &left->transform();
    hub->right = &right->transform();
    for (const EntranceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Body fallen = makeBody("Fallen", {c.fallenX, 0});
        registerPlayer(fallen, record());
        enemyBody.object->transform().setPosition({c.opponentX, 0});
        hub->changeHeroPosition = {c.fallenX, 0};
        hub->IsChangeHero = true;
        // Set to something other than Playing, so that the last check can only pass if the fight
        // was resumed.
        hub->GameState(GameState::After);
        // Low on purpose: the entering member gets its own full 120 and inherits nothing from
        // this. Its mana starts at half of 400.
        player->Hp(10);
        Body next = makeBody("Next", {0, 0});
        registerPlayer(next, record(120, 400));
        EXPECT_FALSE(hub->IsChangeHero);
        EXPECT_FLOAT_EQ(player->Hp(), 120.f);
        EXPECT_FLOAT_EQ(player->Mp(), 200.f);
        EXPECT_FLOAT_EQ(at(next).x, c.edgeX);
        driver().runFor(1.f);
        EXPECT_NEAR(at(next).x, c.target, 1e-4f);
        EXPECT_EQ(hub->GameState(), GameState::Playing) << "the dash's end resumes the fight";
        // Both forms are put away, so that only the next case's bodies take part in the next
        // round.
        fallen.object->setActive(false);
        next.object->setActive(false);
    }
}

}  // namespace
