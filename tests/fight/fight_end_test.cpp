// The end of a fight over a lone game root, the fight scene built in place (so the root stays):
// what the end pays, counts, logs and stores for each mode and AI level, the tutorial's end,
// the commands of the result panels (leaving, next level, restart), the story outro and the
// interstitial of a time-out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../core/game_state_fixture.h"
#include "../core/recording_analytics.h"
#include "core/DataUtils.h"
#include "core/RootManager.h"
#include "core/StoryEmpty.h"
#include "core/Utils.h"
#include "fight/FightScene.h"
#include "fight/IngameCanvasController.h"
#include "fight/PanelWinGameController.h"
#include "fight/ResultPanels.h"
#include "fight/StoryIntroController.h"
#include "menus/TournamentManagerUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/mobile/LocalAds.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"
#include "services/RateDialog.h"

namespace {

using Base::IngameCanvasController;
using Mode = DataUtils::TYPE_MODE;
using AI = DataUtils::TYPE_AI;
using Team = DataUtils::TYPE_CHARACTER_MODE;
using Q = QuestEmpty::TYPE_QUEST;

// The fixture's shared pieces are set up once per test: the root, the recorded events and the
// scripted ads. Each fight is then made with fight() and finished with end() or with a direct call
// on its hub. Stored counters, coins and events carry over from one fight to the next within a
// test, so the checks compare against a value read just before or set by hand.
class FightEnd : public gametest::GameState {
protected:
    void SetUp() override {
        GameState::SetUp();
        // Marks the tutorial as done; the tutorial test sets this flag back to false for itself.
        Utils::SetDataBool("Tutorial", true);
        r = &startRoot();
        analytics = gametest::recordAnalytics();
        plat::GameObject* adsObject = plat::GameObject::create("AdsManager");
        adsObject->addComponent<AdsManager>();
        // The tests need the script and the count of shown interstitials, which are reached
        // through LocalAds, hence the cast; any other ads backend stops the set-up here.
        ads = std::dynamic_pointer_cast<plat::mobile::LocalAds>(AdsManager::Instance()->ads);
        ASSERT_NE(ads, nullptr);
        // One frame beyond the scripted load time, so that an ad is ready before a test expects
        // one.
        driver().runFrames(ads->script().loadFrames + 1);
    }

    // The fight scene of the run state's fight, built in the current scene.
    IngameCanvasController& fight(Mode mode, AI ai, Team team = Team::ONEVSONE, int level = 5) {
        // The run state has to be complete before Build, since the scene takes its mode, AI level,
        // teams and story level from it.
        DataUtils::type_mode = mode;
        DataUtils::type_AI = ai;
        DataUtils::type_character_mode = team;
        DataUtils::indexLevelStory = level;
        // Both sides get the same size: three each for MUTILVSMUTIL, one each otherwise.
        const size_t members = team == Team::MUTILVSMUTIL ? 3 : 1;
        DataUtils::characterStates = std::vector<CharacterState>(members, CharacterState::ThorForm1);
        DataUtils::enemyStates = std::vector<CharacterState>(members, CharacterState::WolverineForm1);
        FightScene::Build();
        IngameCanvasController* hub = IngameCanvasController::Instance();
        EXPECT_NE(hub, nullptr);
        ResultPanels::Build(*hub);
        // The frame lets the new hub start up, and cancelInvoke then drops the calls it has
        // scheduled, so the fight does not move on by itself while a test drives it. Cancelling
        // before the frame would miss whatever that frame schedules.
        driver().step();
        hub->cancelInvoke();
        return *hub;
    }
    // The fight is over and the result comes up (the winner's pose has been shown).
    static void end(IngameCanvasController& hub, bool won) {
        // _speciesView holds the beaten side, so a win sets Enemy. It must be set before
        // ActiveEndGame, which takes the result from it.
        hub._speciesView = won ? ClanSkill::Enemy : ClanSkill::Player;
        hub.ActiveEndGame();
    }
    static int counter(Q kind) { return Utils::GetDataInt(RootManager::kQuestCounterKey, 0, questTypeName(kind)); }
    // A null reference counts as not shown. Only the object's own active flag is read, not those
    // of its parents.
    static bool shown(const plat::Ref<plat::GameObject>& g) { return g && g->activeSelf(); }
    // Keeps the events in recorded order; a prefix found later in the name does not match, because
    // the search is held to position 0.
    std::vector<std::string> eventsLike(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& e : analytics->events)
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }

    RootManager* r = nullptr;
    std::shared_ptr<gametest::RecordingSink> analytics;
    std::shared_ptr<plat::mobile::LocalAds> ads;
};

TEST_F(FightEnd, QuestCountersFollowTheModeTheLevelAndTheResult) {
    struct Case {
        Mode mode;
        AI ai;
        bool won;
        std::vector<Q> counted;  // each one more; every other fight counter unchanged
    };
    // A versus fight counts as played whether won or lost, and a win raises both the ONCE and the
    // TWICE counter. The first case thus raises four counters by one and leaves the other three
    // alone.
    const Case cases[] = {
        {Mode::VERSUS,
         AI::EASY,
         true,
         {Q::ACHI_VERSUS_25TIME, Q::QUEST_VERSUS_EASY, Q::QUEST_WIN_VERSUS_ONCE, Q::QUEST_WIN_VERSUS_TWICE}},
        {Mode::VERSUS, AI::NORMAL, false, {Q::ACHI_VERSUS_25TIME, Q::QUEST_VERSUS_NORMAL}},
        {Mode::VERSUS,
         AI::HARD,
         true,
         {Q::ACHI_VERSUS_25TIME, Q::QUEST_VERSUS_HARD, Q::QUEST_WIN_VERSUS_ONCE, Q::QUEST_WIN_VERSUS_TWICE}},
        // EXTTREME has no counter of its own.
        {Mode::VERSUS,
         AI::EXTTREME,
         true,
         {Q::ACHI_VERSUS_25TIME, Q::QUEST_WIN_VERSUS_ONCE, Q::QUEST_WIN_VERSUS_TWICE}},
        {Mode::TOURMENT, AI::HARD, true, {Q::ACHI_JOIN_TOURNAMENT_10TIME}},
        {Mode::STORY, AI::HARD, true, {}},
    };
    // The counters compared in each round. One that appears in a case but not in this list would
    // go unchecked.
    const Q fightCounters[] = {Q::ACHI_VERSUS_25TIME,         Q::QUEST_VERSUS_EASY,     Q::QUEST_VERSUS_NORMAL,
                               Q::QUEST_VERSUS_HARD,          Q::QUEST_WIN_VERSUS_ONCE, Q::QUEST_WIN_VERSUS_TWICE,
                               Q::ACHI_JOIN_TOURNAMENT_10TIME};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " " << typeAiName(c.ai) << " won " << c.won);
        std::vector<int> before;
        // Read again each round, because the counters stay stored between fights, and read before
        // fight(), so that a count made while building would show up as well.
        for (Q q : fightCounters) before.push_back(counter(q));
        IngameCanvasController& hub = fight(c.mode, c.ai);
        EXPECT_EQ(hub.difficultLevel, c.ai);
        end(hub, c.won);
        for (size_t i = 0; i < std::size(fightCounters); ++i) {
            const bool counted = std::find(c.counted.begin(), c.counted.end(), fightCounters[i]) != c.counted.end();
            EXPECT_EQ(counter(fightCounters[i]), before[i] + (counted ? 1 : 0)) << questTypeName(fightCounters[i]);
        }
        // Removes the whole fight and gives the removal a frame, so that the next round looks up
        // its own hub.
        plat::destroy(hub.gameObject().root());
        driver().step();
    }
}

TEST_F(FightEnd, AnalyticsNameTheLevelTheOpponentsAndTheResultInOrder) {
    end(fight(Mode::STORY, AI::NORMAL, Team::ONEVSONE, 7), true);
    end(fight(Mode::STORY, AI::HARD, Team::ONEVSONE, 12), false);
    end(fight(Mode::VERSUS, AI::HARD, Team::ONEVSONE), true);
    end(fight(Mode::VERSUS, AI::EXTTREME, Team::MUTILVSMUTIL), false);
    // A story fight leaves two events, with the level padded to three digits (7 becomes 007) and
    // no AI level. Whole lists are compared, so an extra, lost or swapped event fails.
    EXPECT_EQ(eventsLike("STORY_"), (std::vector<std::string>{"STORY_INGAME_LEVEL_007", "STORY_WIN_LEVEL_007",
                                                              "STORY_INGAME_LEVEL_012", "STORY_FAIL_LEVEL_012"}));
    // A versus fight leaves a single event made of AI level, team sizes and result.
    EXPECT_EQ(eventsLike("VERSUS_"), (std::vector<std::string>{"VERSUS_HARD_1VS1_WIN", "VERSUS_EXTTREME_3VS3_FAIL"}));
    EXPECT_TRUE(eventsLike("TUTORIAL_").empty());
}

TEST_F(FightEnd, TheTutorialsEndStoresItPaysAWinOnlyAndSetsNoPanelToReopen) {
    Utils::SetDataBool("Tutorial", false);
    IngameCanvasController* last = nullptr;
    // The loss comes first, while the flag is still false, so it shows that losing completes the
    // tutorial too.
    for (bool won : {false, true}) {
        SCOPED_TRACE(won);
        // Reset in each round, so the -1000 below is written by this fight and not left from the
        // previous one.
        DataUtils::keyPopup_Back = 0;
        IngameCanvasController& hub = fight(Mode::STORY, AI::EASY);
        hub.isTutorial = true;
        const int coins = DataUtils::Coin.get();
        end(hub, won);
        EXPECT_EQ(DataUtils::keyPopup_Back.get(), -1000);
        EXPECT_TRUE(Utils::GetDataBool("Tutorial", false));
        EXPECT_TRUE(shown(hub.panelEndTutorial));
        EXPECT_FALSE(shown(hub.panelWinGame) || shown(hub.panelLoseGame));
        EXPECT_EQ(hub.gitfTutorialText->text(), won ? "200" : "0");
        EXPECT_EQ(DataUtils::Coin.get(), coins + (won ? 200 : 0));
        EXPECT_EQ(analytics->events.back(), won ? "TUTORIAL_FINISH_PLAYER" : "TUTORIAL_FINISH_ENEMY");
        // The won fight is kept alive, because Menu is called on it after the loop.
        if (!won) {
            plat::destroy(hub.gameObject().root());
            driver().step();
        }
        last = &hub;
    }
    // Leaving sets no panel to reopen and shows no interstitial.
    const int shownBefore = ads->interstitialShown();
    last->Menu(false);
    EXPECT_EQ(DataUtils::keyPopup_Back.get(), -1000);
    // Long enough for an interstitial to run its course, so an unchanged count means that none was
    // shown.
    driver().runFrames(ads->script().watchFrames + 5);
    EXPECT_EQ(ads->interstitialShown(), shownBefore);
}

TEST_F(FightEnd, LeavingATournamentFightWithTrueRecordsALossAndTheAutomaticLeaveNothingMore) {
    IngameCanvasController& hub = fight(Mode::TOURMENT, AI::HARD);
    DataUtils::isWinMatchTournamment = true;
    // Both values start different from what a recorded loss writes, so a change is visible. The
    // leave that records nothing has to be tried first, as the other overwrites them.
    TournamentManagerUI::match_state = TournamentManagerUI::STATE_TOUR::NONE;
    hub.Menu(false);
    EXPECT_TRUE(DataUtils::isWinMatchTournamment.get()) << "the automatic leave records nothing";
    EXPECT_EQ(DataUtils::keyPopup_Back.get(), static_cast<int>(Mode::TOURMENT) + 1);
    hub.Menu(true);
    EXPECT_FALSE(DataUtils::isWinMatchTournamment.get()) << "leaving with true is a loss";
    EXPECT_EQ(TournamentManagerUI::match_state.get(), TournamentManagerUI::STATE_TOUR::PROSS);
}

TEST_F(FightEnd, NextPlaysTheFollowingLevelAndRestartTheSameFight) {
    struct Case {
        int level;
        bool interstitial;  // past the levels without one
    };
    // The limit itself is still free of ads: level 3 shows none, level 4 is the first that does.
    DataUtils::UNLOCKADS_STORY = 3;
    for (const Case& c : {Case{3, false}, Case{4, true}}) {
        SCOPED_TRACE(c.level);
        IngameCanvasController& hub = fight(Mode::STORY, AI::EASY, Team::ONEVSONE, c.level);
        const int shownBefore = ads->interstitialShown();
        hub.Next();
        driver().runFrames(ads->script().watchFrames + 5);
        EXPECT_EQ(DataUtils::indexLevelStory.get(), c.level + 1);
        EXPECT_EQ(ads->interstitialShown(), shownBefore + (c.interstitial ? 1 : 0));
        driver().runFrames(120);
        EXPECT_EQ(engine().scenes().activeScene().name, GameScenes::kInGameName) << "the next level's fight";
    }
    // This hub belongs to the fight loaded by the last Next, not to one built by fight(). The
    // level is now 5, and Restart must keep it.
    IngameCanvasController* hub = IngameCanvasController::Instance();
    ASSERT_NE(hub, nullptr);
    const int level = DataUtils::indexLevelStory.get();
    hub->Restart();
    driver().runFrames(120);
    EXPECT_EQ(engine().scenes().activeScene().name, GameScenes::kInGameName);
    EXPECT_EQ(DataUtils::indexLevelStory.get(), level) << "the same level again";
    // Only the addresses are compared; the old hub may be gone by now and must not be used.
    EXPECT_NE(IngameCanvasController::Instance(), hub) << "a fresh fight";
}

TEST_F(FightEnd, AWonStoryFightWithAnOutroTellsItBeforeTheResult) {
    IngameCanvasController& hub = fight(Mode::STORY, AI::EASY, Team::ONEVSONE, 18);
    // Levels count from 1, so this row is number 17 when the table is indexed from 0.
    const StoryEmpty* row = r->GetStoryData(18);
    ASSERT_NE(row, nullptr);
    ASSERT_FALSE(row->outroContents.empty()) << "the chapter's last level has an outro";
    hub.isOutro = true;
    hub.GameState(Base::GameState::After);  // the enemy is down
    hub._speciesView = ClanSkill::Enemy;
    // Called in place of end(), which would bring up the result directly; here the result has to
    // follow from the outro closing.
    hub.OutroStory();
    Base::StoryIntroController* overlay = hub._storyIntroController.get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    EXPECT_FALSE(shown(hub.panelWinGame)) << "the result waits for the outro";
    // Stops when the overlay closes. The limit is two taps more than there are lines, so an
    // overlay that never closes fails the checks below instead of looping forever.
    for (size_t i = 0; i <= row->outroContents.size() + 1 && overlay->gameObject().activeSelf(); ++i) {
        driver().runFrames(90);
        overlay->NextContentString();
    }
    driver().runFrames(30);
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    EXPECT_TRUE(shown(hub.panelWinGame));
}

TEST_F(FightEnd, ATimeOutShowsAnInterstitialOnlyPastTheLevelsWithoutOne) {
    DataUtils::UNLOCKADS_STORY = 3;
    for (int level : {3, 4}) {
        SCOPED_TRACE(level);
        IngameCanvasController& hub = fight(Mode::STORY, AI::EASY, Team::ONEVSONE, level);
        // Set by hand, as fight() has cancelled the scheduled calls, and the time-out is meant to
        // strike a running fight.
        hub.GameState(Base::GameState::Playing);
        const int shownBefore = ads->interstitialShown();
        hub.EndTime();
        driver().runFrames(ads->script().watchFrames + 5);
        EXPECT_EQ(ads->interstitialShown(), shownBefore + (level > 3 ? 1 : 0));
        EXPECT_EQ(hub.GameState(), Base::GameState::After);
        plat::destroy(hub.gameObject().root());
        driver().step();
    }
}

// The rate prompt as the fight scene wires it: every fifth No thanks on the win panels of one
// mode opens the rate dialog, each mode counting on its own.
TEST_F(FightEnd, EveryFifthNoThanksOfAModesWinPanelOpensTheRateDialog) {
    // Counts the requests to open the dialog instead of showing it.
    struct CountingRate : RateDialog {
        int shown = 0;
        void Show() override { ++shown; }
    };
    auto& rate = plat::GameObject::create("RateDialog")->addComponent<CountingRate>();
    ASSERT_EQ(RateDialog::Instance(), &rate);
    // An ASSERT in here leaves only this lambda, not the test that calls it.
    auto winAndSayNoThanks = [&](Mode mode) {
        IngameCanvasController& hub = fight(mode, AI::NORMAL);
        end(hub, true);
        ASSERT_TRUE(shown(hub.panelWinGame));
        auto* win = hub.panelWinGame->getComponent<Base::PanelWinGameController>();
        ASSERT_NE(win, nullptr);
        win->NoThanks();
        plat::destroy(hub.gameObject().root());
        driver().step();
    };
    // Four versus wins and one story win make five refusals in all, but no mode has reached five,
    // so the dialog stays closed. The next versus win is that mode's fifth.
    for (int i = 0; i < 4; ++i) winAndSayNoThanks(Mode::VERSUS);
    winAndSayNoThanks(Mode::STORY);  // counted for the story, not for versus
    EXPECT_EQ(rate.shown, 0);
    winAndSayNoThanks(Mode::VERSUS);
    EXPECT_EQ(rate.shown, 1) << "the fifth versus win";
    Utils::SetDataBool(Base::PanelWinGameController::kRateKey, true);  // answered: never again
    // These bring versus to ten refusals, where the dialog would be due again if the stored answer
    // did not hold it back.
    for (int i = 0; i < 5; ++i) winAndSayNoThanks(Mode::VERSUS);
    EXPECT_EQ(rate.shown, 1);
}

}  // namespace
