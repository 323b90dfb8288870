// The fight hub's match flow: the phases, the timer that runs only in Playing, the time-out,
// the knock-out routed once, and the pause.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fight/FightFixture.h"
#include "fight/TutorialController.h"
#include "platform/time/Time.h"

namespace {

using Base::GameState;
using fighttest::FightFixture;
using State = PlayerState;

// A test calls panels() itself when it follows a fight to its result; the timer and pause tests do
// without it.
class MatchFlow : public FightFixture {
protected:
    // A lose and a win panel, and the player's team in the hub's lists.
    void panels() {
        // Both panels start hidden, so one found active later was opened by the hub.
        hub->panelWinGame = plat::GameObject::create("PanelWin");
        hub->panelWinGame->setActive(false);
        hub->panelLoseGame = plat::GameObject::create("PanelLose");
        hub->panelLoseGame->setActive(false);
        // With one member a side a knock-out leaves nobody to bring in, so it ends the fight. A
        // loss then shows as players going from 1 to 0 and deadPlayers from 0 to 1.
        hub->players.emplace_back(playerBody.object);
        hub->enemies.emplace_back(enemyBody.object);
    }
};

TEST_F(MatchFlow, TheTimerCountsOnlyWhileTheFightIsPlaying) {
    EXPECT_FLOAT_EQ(hub->timer, 210.f);
    EXPECT_EQ(hub->timeText->text(), "210");
    struct Case {
        GameState phase;
        bool counts;
    };
    // Playing comes last on purpose: it is the one phase that counts, so a single second runs off
    // over the whole loop, 210 to about 209, which is the text checked after it. It also leaves
    // the hub in Playing for the pause check.
    for (const Case& c :
         {Case{GameState::Before, false}, Case{GameState::Motion, false}, Case{GameState::Waiting, false},
          Case{GameState::After, false}, Case{GameState::Playing, true}}) {
        SCOPED_TRACE(static_cast<int>(c.phase));
        hub->GameState(c.phase);
        const float before = hub->timer;
        driver().runFor(1.f);
        // The counting phase gets 0.02 s of slack because the second is made of frame steps; in
        // the other phases the timer must not move.
        if (c.counts)
            EXPECT_NEAR(hub->timer, before - 1.f, 0.02f);
        else
            EXPECT_FLOAT_EQ(hub->timer, before);
    }
    EXPECT_EQ(hub->timeText->text(), "209");
    // The pause holds the time scale at 0: the timer stands.
    hub->PauseGame();
    EXPECT_FLOAT_EQ(plat::Time::timeScale(), 0.f);
    // The phase is still Playing here, so the time scale alone is what stops the timer.
    const float paused = hub->timer;
    driver().runFor(1.f);
    EXPECT_FLOAT_EQ(hub->timer, paused);
    hub->Resume();
    EXPECT_FLOAT_EQ(plat::Time::timeScale(), 1.f);
}

class TrainingFight : public FightFixture {
protected:
    void configure() override { hub->typeMode = DataUtils::TYPE_MODE::TRANINING; }
};

// A training fight sits at timer 0 from the start. Three seconds in Playing show that this 0 is
// not taken for a time that has run out.
TEST_F(TrainingFight, ShowsNoTimerAndNeverTimesOut) {
    EXPECT_FLOAT_EQ(hub->timer, 0.f);
    EXPECT_FALSE(hub->timeText->gameObject().activeSelf());
    playing();
    driver().runFor(3.f);
    EXPECT_FALSE(hub->endTime);
    EXPECT_EQ(hub->GameState(), GameState::Playing);
}

class TutorialFight : public FightFixture {
protected:
    void configure() override {
        hub->isTutorial = true;
        plat::GameObject* script = plat::GameObject::create("Tutorial", fight);
        // The script starts inactive so that finding it active in the test proves the hub switched
        // it on.
        script->setActive(false);
        hub->tutorialController = &script->addComponent<Base::TutorialController>();
    }
};

// configure() sets only isTutorial, so the training mode read here was chosen by the hub. Changing
// the mode to VERSUS leaves isTutorial set, and that flag still holds the timer and refuses the
// pause.
TEST_F(TutorialFight, TheTimerNeverCountsEvenOnceTheLessonTurnsIntoAFight) {
    EXPECT_EQ(hub->typeMode, DataUtils::TYPE_MODE::TRANINING);
    EXPECT_TRUE(hub->tutorialController->gameObject().activeSelf());
    hub->typeMode = DataUtils::TYPE_MODE::VERSUS;  // the lesson's real fight
    const float before = hub->timer;
    playing();
    driver().runFor(2.f);
    EXPECT_FLOAT_EQ(hub->timer, before);
    // Pausing is not offered in the tutorial.
    hub->PauseGame();
    EXPECT_FLOAT_EQ(plat::Time::timeScale(), 1.f);
}

// With isTutorial off the hub answers None and ignores the request for the next step, while the
// controller keeps its own state. The last check therefore reads the controller directly; through
// the hub it would see None either way.
TEST_F(TutorialFight, TheTutorialStepIsReadOnlyInTheTutorial) {
    hub->tutorialController->tutorialState = Base::TutorialState::Defend;
    EXPECT_EQ(hub->tutorialState(), Base::TutorialState::Defend);
    hub->NextTutorialState();
    EXPECT_EQ(hub->tutorialState(), Base::TutorialState::DefendDone);
    hub->isTutorial = false;
    EXPECT_EQ(hub->tutorialState(), Base::TutorialState::None);
    hub->NextTutorialState();
    EXPECT_EQ(hub->tutorialController->tutorialState, Base::TutorialState::DefendDone);
}

TEST_F(MatchFlow, ATimeOutIsALossWithTheEnemysWinPoseAndNoReviveOffer) {
    panels();
    playing();
    // Half a second left and 0.6 s run takes the timer past zero; the label must still read 0 and
    // not a negative number.
    hub->timer = 0.5f;
    driver().runFor(0.6f);
    EXPECT_TRUE(hub->endTime);
    EXPECT_TRUE(hub->IsEndTime());
    EXPECT_EQ(hub->GameState(), GameState::After);
    EXPECT_EQ(hub->timeText->text(), "0");
    // This flag is what withholds the revive offer: a time-out sets it although no revive took
    // place, and a used revive sets it too.
    EXPECT_TRUE(hub->IsWatchedVideo());
    // _speciesView holds the side that fell, so a time-out is recorded as the player's fall.
    EXPECT_EQ(hub->_speciesView, ClanSkill::Player);
    EXPECT_EQ(enemy->EnemyState(), State::WIN);
    EXPECT_EQ(player->PlayerState(), State::IDLE);
    driver().runFor(2.1f);
    EXPECT_TRUE(hub->panelLoseGame->activeSelf());
    EXPECT_FALSE(hub->panelWinGame->activeSelf());
    EXPECT_TRUE(hub->players.empty()) << "the fallen member moves to the fallen list";
    EXPECT_EQ(hub->deadPlayers.size(), 1u);
    EXPECT_EQ(hub->saveMpPlayers.size(), 1u);
}

TEST_F(MatchFlow, AKnockOutGoesToTheWinnersPoseAndThenToTheResult) {
    panels();
    playing();
    hub->SetDead(enemyBody.cameraTarget, ClanSkill::Enemy);
    EXPECT_EQ(hub->GameState(), GameState::After);
    EXPECT_FLOAT_EQ(player->GetAnimatorSpeed(), 0.f) << "the survivor is frozen";
    EXPECT_TRUE(hub->IsZooming(enemyBody.cameraTarget));
    // The two runs bracket the winner's pose: not there 3.4 s after the knock-out, there by 3.6 s.
    // Until then the camera stays with the fallen body and the survivor's animator stands at speed
    // 0.
    driver().runFor(3.4f);
    EXPECT_NE(player->PlayerState(), State::WIN);
    driver().runFor(0.2f);
    EXPECT_EQ(player->PlayerState(), State::WIN);
    EXPECT_TRUE(hub->IsZooming(playerBody.cameraTarget));
    // The result is up by 3.4 + 0.2 + 2.1 = 5.7 s after the knock-out, so the tests that want only
    // the result run 6 s.
    driver().runFor(2.1f);
    EXPECT_TRUE(hub->panelWinGame->activeSelf());
    EXPECT_EQ(hub->players.size(), 1u) << "a won fight keeps the player's member";
}

// Two endings in a row: the first is the result, the second changes nothing.
class RoutedOnce : public MatchFlow, public ::testing::WithParamInterface<int> {
protected:
    // Each ending goes straight to the hub with no damage dealt, so two can arrive in the same
    // frame.
    void end(int which) {
        if (which == 0)
            hub->SetDead(enemyBody.cameraTarget, ClanSkill::Enemy);
        else if (which == 1)
            hub->SetDead(playerBody.cameraTarget, ClanSkill::Player);
        else
            hub->EndTime();
    }
};

TEST_P(RoutedOnce, TheEndOfAFightIsRoutedOnce) {
    // The parameter packs both endings: 5 gives first 1 and second 2, the player's fall and then
    // the time-out. The values 0, 4 and 8 would repeat one ending and are left out.
    const int first = GetParam() / 3, second = GetParam() % 3;
    panels();
    playing();
    end(first);
    // Read between the two endings, so that a second one overwriting the result would show.
    const ClanSkill fallen = hub->_speciesView;
    end(second);
    EXPECT_EQ(hub->_speciesView, fallen);
    driver().runFor(6.f);
    // One result: one panel, and at most one member moved to the fallen list.
    EXPECT_NE(hub->panelWinGame->activeSelf(), hub->panelLoseGame->activeSelf());
    EXPECT_EQ(hub->panelWinGame->activeSelf(), fallen == ClanSkill::Enemy);
    // The player's single member is in exactly one list: 1 + 0 after a win, 0 + 1 after a loss. A
    // second routing of a loss would upset this sum.
    EXPECT_EQ(hub->players.size() + hub->deadPlayers.size(), 1u);
    EXPECT_EQ(hub->deadPlayers.size(), fallen == ClanSkill::Player ? 1u : 0u);
}

// first * 3 + second; 0 the enemy falls, 1 the player falls, 2 the time-out.
INSTANTIATE_TEST_SUITE_P(EndingPairs, RoutedOnce, ::testing::Values(1, 2, 3, 5, 6, 7));

// A revive has to open the routing again: without that, the next knock-out would be dropped as a
// second ending of the same fight.
TEST_F(MatchFlow, ARevivedFightEndsAgainAtTheNextKnockOut) {
    panels();
    playing();
    hub->SetDead(playerBody.cameraTarget, ClanSkill::Player);
    driver().runFor(6.f);
    ASSERT_EQ(hub->deadPlayers.size(), 1u);
    hub->Revival(0);
    EXPECT_EQ(hub->GameState(), GameState::Playing);
    EXPECT_TRUE(hub->IsWatchedVideo());
    EXPECT_EQ(hub->players.size(), 1u);
    hub->Revival(0);  // one revive per fight
    EXPECT_EQ(hub->players.size(), 1u);
    // The lose panel from the first ending is closed by hand before the second one is played out.
    hub->panelLoseGame->setActive(false);
    hub->SetDead(enemyBody.cameraTarget, ClanSkill::Enemy);
    EXPECT_EQ(hub->GameState(), GameState::After);
    driver().runFor(6.f);
    EXPECT_TRUE(hub->panelWinGame->activeSelf());
}

TEST_F(MatchFlow, PausingIsRefusedBeforeTheStartAndAfterTheEnd) {
    hub->panelPauseGame = plat::GameObject::create("PanelPause");
    hub->panelPauseGame->setActive(false);
    // A refused pause must leave both the time scale and the panel alone. Motion, tried after the
    // loop, shows that a cinematic can be paused, so the rule is not "Playing only".
    for (GameState phase : {GameState::Before, GameState::After}) {
        hub->GameState(phase);
        hub->PauseGame();
        EXPECT_FLOAT_EQ(plat::Time::timeScale(), 1.f);
        EXPECT_FALSE(hub->panelPauseGame->activeSelf());
    }
    hub->GameState(GameState::Motion);
    hub->PauseGame();
    EXPECT_FLOAT_EQ(plat::Time::timeScale(), 0.f);
    EXPECT_TRUE(hub->panelPauseGame->activeSelf());
    hub->Resume();
}

// Every step starts from the phase the one before it left, so the order of the calls matters.
TEST_F(MatchFlow, ThePhaseMovesAlongTheFightsRoad) {
    // Before -> Playing: the start (no ready banner in this scene).
    hub->AnimStartGame();
    EXPECT_EQ(hub->GameState(), GameState::Playing);
    // Playing -> Motion -> Playing: a cinematic and its end.
    hub->ZoomIn(playerBody.cameraTarget, Base::ViewCameraState::Near, ClanSkill::Player);
    EXPECT_EQ(hub->GameState(), GameState::Motion);
    hub->ZoomOut(playerBody.cameraTarget, ClanSkill::Player, false);
    EXPECT_EQ(hub->GameState(), GameState::Playing);
    // Playing -> Waiting -> Playing: a knock-down and the return to idle after it.
    enemy->BtnHitJump();
    EXPECT_EQ(hub->GameState(), GameState::Waiting);
    driver().runFor(1.f);
    // The event is raised by hand in place of the animation. The hub does not have to answer at
    // once; Playing must be back within 0.4 s.
    enemy->EventResetIdle();
    driver().runFor(0.4f);
    EXPECT_EQ(hub->GameState(), GameState::Playing);
    // A knock-down never reopens a fight that is over.
    hub->GameState(GameState::After);
    // The same call moved Playing to Waiting above; from After it must change nothing, or the
    // finished fight could return to Playing.
    enemy->BtnHitJump();
    EXPECT_EQ(hub->GameState(), GameState::After);
}

}  // namespace
