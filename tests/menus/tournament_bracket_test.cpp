/*
 * Drives the tournament bracket through the real home screen buttons, with its random draws
 * replaced by scripted ones and its fights replaced by a result set by hand. The fixture hooks the
 * draws before home boots, openNewBracket() walks to a fresh bracket, and fight() leaves for the
 * fight scene, sets the result and loads home again so that the bracket applies it. The tests then
 * compare three views of the same state: the team list held by RootManager, the JSON saved under
 * the tournament key, and the labels and buttons on screen. Static flags such as JustFighting,
 * match_state and keyPopup_Back carry state across the scene loads, so their order matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/DialogManager.h"
#include "core/ModeData.h"
#include "core/RootManager.h"
#include "core/TournamentJson.h"
#include "core/Utils.h"
#include "home_fixture.h"
#include "menus/ModeManagerUI.h"
#include "menus/RewardModeUI.h"
#include "menus/TournamentManagerUI.h"
#include "menus/TournamentTeam.h"
#include "platform/core/GameObject.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiQuery.h"
#include "rewards/ResutlsDialog.h"

namespace {

using State = TournamentManagerUI::STATE_TOUR;
using AI = DataUtils::TYPE_AI;

// The bracket reached from the home screen with scripted draws: hero draws give 0, 1, 2, ...
// (kept below the bound) and every pair draw gives the next value of `coins`.
class Bracket : public gametest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        // Cycles through the range: for a=0, b=3 the draws give 0, 1, 2, 0. An empty range returns
        // a, which avoids a modulo by zero and does not advance the counter; the bound is recorded
        // either way.
        TournamentManagerUI::drawRange = [this](int a, int b) {
            bounds.push_back(b);
            return b <= a ? a : a + (heroDraws++ % (b - a));
        };
        // Walks round the list, so {1, 0, 0.7} gives 1, 0, 0.7, 1 and so on. An empty list gives
        // 1.
        TournamentManagerUI::drawValue = [this] {
            const float v = coins.empty() ? 1.f : coins[coinAt % coins.size()];
            ++coinAt;
            return v;
        };
        bootHome();
    }
    void TearDown() override {
        // The hooks are static and capture this fixture, so they must be emptied before it is
        // destroyed or a later draw would call into a dead object.
        TournamentManagerUI::drawRange = {};
        TournamentManagerUI::drawValue = {};
        HomeFixture::TearDown();
    }
    // A failed ASSERT returns from this helper only; the calling test runs on unless it checks for
    // the failure itself.
    void press(const std::string& path) {
        auto pressed = plat::ui::press(path);
        ASSERT_TRUE(pressed) << path << ": " << pressed;
        settle(10);
    }
    // Looked up on each call, so a test gets the current screen after fight() or reloadHome() has
    // loaded home again. Don't hold the reference across those calls.
    TournamentManagerUI& bracket() { return *home()->modeManagerUI->tournament; }
    std::vector<TournamentEmpty>& teams() { return RootManager::Instance()->tournameDatabase.tournamentEmpties; }
    static bool saved() { return Utils::isHashkeyData(RootManager::kTournamentKey); }
    static bool shown(const plat::Ref<plat::ui::Button>& b) { return b.get() && b->gameObject().activeInHierarchy(); }
    // Returns an empty string when the label has no ROUND parameter, which can't be told apart
    // from a parameter that is itself empty.
    std::string roundLabel() {
        for (const auto& p : bracket().txt_Round->parameters())
            if (p.name == "ROUND") return p.value;
        return {};
    }

    // Home -> Play -> tournament -> Next -> the hero pick's Fight: a new bracket on screen.
    void openNewBracket(AI level = AI::EASY) {
        // The level is stored before the mode screen opens; the last assertion checks that it
        // arrived in type_AI.
        Utils::SetInt(RewardModeUI::kTournamentLevelKey, static_cast<int>(level));
        press("btn_start");
        press("SelectModeCanvas/tabTournament");
        press("SelectModeCanvas/btn_Next");
        press("HeroesSelectedManager/btn_fight");
        ASSERT_TRUE(bracket().gameObject().activeInHierarchy());
        ASSERT_EQ(DataUtils::type_AI.get(), level);
    }
    // The bracket's Fight, the fight's end with this result, and back to the reopened bracket.
    void fight(bool won) {
        press("TournamentManagerUI/btn_fight");
        ASSERT_TRUE(TournamentManagerUI::JustFighting.get());
        // Waits until the home scene has really been left, because the result must be set after
        // the fight scene has taken over. The step limit stops a fight that never loads.
        for (int i = 0; i < 3000 && engine().scenes().activeScene().buildIndex == GameScenes::kHome; ++i)
            driver().step();
        RootManager::Instance()->SetWinGame(won, 0, false, 0);
        // Must be set before home loads: it is what makes home come up with the bracket open
        // instead of the bare canvas.
        DataUtils::keyPopup_Back = 3;
        engine().scenes().load(GameScenes::kHomeName);
        waitForHome();
        settle(10);
    }
    // Slot n counts the teams with n wins, from 0 to 4. A finished bracket of 16 gives {8, 4, 2,
    // 1, 1}: eight out in the first round, four in the second, two in the third, the losing
    // finalist with three wins and the champion with four.
    static std::vector<int> winCounts(const std::vector<TournamentEmpty>& list) {
        std::vector<int> counts(5, 0);
        for (const TournamentEmpty& t : list)
            ++counts[static_cast<size_t>(std::count(t.matchResutls.begin(), t.matchResutls.end(), true))];
        return counts;
    }

    int heroDraws = 0;
    std::vector<int> bounds;
    std::vector<float> coins{1.f};
    size_t coinAt = 0;
};

TEST_F(Bracket, ANewBracketIsSavedInTheStoredFormAndReadsBack) {
    openNewBracket();
    const CharacterState mine = DataUtils::characterStates->front();
    EXPECT_NE(mine, CharacterState::None);
    const std::vector<IndexInformation*> heroes = RootManager::Instance()->GetListToHeros();
    // The expected heroes below are taken modulo size - 1, which would be a division by zero with
    // a single hero.
    ASSERT_GE(heroes.size(), 2u);
    // Every opponent draw leaves the list's last hero out.
    ASSERT_EQ(bounds.size(), 15u);
    for (int b : bounds) EXPECT_EQ(b, static_cast<int>(heroes.size()) - 1);

    // Spelled out by hand, not with TournamentJson::write, so a change of field order, spacing or
    // spelling in the writer shows up as a change of the stored form.
    std::string expected = "[";
    for (int i = 0; i < 16; ++i) {
        // Slot 0 is the player's pick; the others follow the scripted draws. With five heroes,
        // slots 1 to 5 hold heroes 0, 1, 2, 3, 0, so repeats among the teams are expected.
        const int hero = i == 0 ? static_cast<int>(mine)
                                : static_cast<int>(heroes[static_cast<size_t>((i - 1) % (heroes.size() - 1))]->id);
        if (i) expected += ",";
        expected += "{\"idTeam\":" + std::to_string(i) + ",\"idCharacter\":" + std::to_string(hero) +
                    ",\"matchResutls\":[],\"isLeft\":" + (i < 8 ? "true" : "false") +
                    ",\"isPlayer\":" + (i == 0 ? "true" : "false") + "}";
    }
    expected += "]";
    EXPECT_EQ(Utils::GetDataString(RootManager::kTournamentKey, Utils::kNone, ""), expected);
    auto back = TournamentJson::read(expected);
    ASSERT_TRUE(back);
    EXPECT_EQ(TournamentJson::write(*back), expected);
    EXPECT_EQ(roundLabel(), "16");
    EXPECT_TRUE(shown(bracket().btn_fight));
    EXPECT_FALSE(shown(bracket().btn_claim));
}

TEST_F(Bracket, FourWinsMakeTheChampionAndTheClaimPaysTheLevelsRewardThenDropsTheBracket) {
    for (AI level : {AI::EASY, AI::NORMAL, AI::HARD}) {
        SCOPED_TRACE(static_cast<int>(level));
        // Each level starts without a saved bracket and with no popup to reopen; otherwise the
        // walk to a new bracket would meet the one from the previous level.
        Utils::DeleteKeyData(RootManager::kTournamentKey);
        DataUtils::keyPopup_Back = 0;
        reloadHome();
        openNewBracket(level);
        const std::vector<std::string> labels{"8", "4", "2"};
        for (int round = 0; round < 4; ++round) {
            fight(true);
            EXPECT_EQ(teams().front().matchResutls.size(), static_cast<size_t>(round + 1));
            if (round < 3) {
                EXPECT_EQ(roundLabel(), labels[static_cast<size_t>(round)]);
            }
        }
        EXPECT_EQ(TournamentManagerUI::match_state.get(), State::WIN);
        // Compares addresses: the winner is the element of the shared list, not a copy.
        EXPECT_EQ(bracket().GetFindWin(), &teams().front());
        EXPECT_TRUE(shown(bracket().btn_claim));
        EXPECT_TRUE(bracket().aWin->activeInHierarchy());
        EXPECT_EQ(winCounts(teams()), (std::vector<int>{8, 4, 2, 1, 1}));
        ASSERT_TRUE(saved());

        const ModeEmpty& row = RootManager::Instance()->modeData->modeEmpties[2];
        const int coinsDue =
            RootManager::Instance()->modeData->GetValue(row.idMode, RewardEmpty::TypeReward::COIN, level);
        const int gemsDue =
            RootManager::Instance()->modeData->GetValue(row.idMode, RewardEmpty::TypeReward::GEM, level);
        const int coinsBefore = DataUtils::Coin.get();
        const int gemsBefore = DataUtils::Gem.get();
        press("TournamentManagerUI/btn_claim");
        ResutlsDialog* popup = ResutlsDialog::Instance();
        ASSERT_TRUE(popup && popup->canTake());
        // Nothing is dropped before the reward is credited.
        EXPECT_TRUE(saved());
        // Declining the popup's extra still credits the plain reward. The long settle lets that
        // finish before the save and the balances are read.
        popup->NoThanks();
        settle(200);
        EXPECT_FALSE(saved());
        // A negative amount from GetValue counts as nothing due, so the balance must then stay the
        // same.
        EXPECT_EQ(DataUtils::Coin.get() - coinsBefore, std::max(coinsDue, 0));
        EXPECT_EQ(DataUtils::Gem.get() - gemsBefore, std::max(gemsDue, 0));
        EXPECT_TRUE(shown(bracket().btn_replay));
        EXPECT_FALSE(shown(bracket().btn_claim));
    }
}

TEST_F(Bracket, AFirstRoundLossDrawsTheWholeBracketAndReplayStartsItAgain) {
    coins = {1.f, 0.f, 0.7f};
    openNewBracket();
    // A copy on purpose, because the fight and the replay change the list in place.
    const std::vector<TournamentEmpty> heroesBefore = teams();
    fight(false);
    EXPECT_EQ(TournamentManagerUI::match_state.get(), State::FAIL);
    EXPECT_EQ(winCounts(teams()), (std::vector<int>{8, 4, 2, 1, 1}));
    EXPECT_EQ(teams().front().matchResutls, std::vector<bool>{false});
    // Team 1 is the player's first opponent, so the player's loss has to be recorded as its win.
    EXPECT_EQ(teams()[1].matchResutls.front(), true);
    EXPECT_TRUE(shown(bracket().btn_replay));
    EXPECT_TRUE(bracket().aLose->activeInHierarchy());
    EXPECT_TRUE(TournamentManagerUI::isFailedTournament.get());
    // The champion widget shows the drawn champion, not the player who lost.
    const TournamentEmpty* champion = bracket().teamWin->GetData();
    ASSERT_NE(champion, nullptr);
    EXPECT_EQ(champion->matchResutls, std::vector<bool>(4, true));
    EXPECT_NE(champion, &teams().front());
    EXPECT_EQ(champion, bracket().GetFindWin());
    // The finished bracket is what was saved.
    auto stored = TournamentJson::read(Utils::GetDataString(RootManager::kTournamentKey, Utils::kNone, ""));
    ASSERT_TRUE(stored);
    EXPECT_EQ(winCounts(*stored), (std::vector<int>{8, 4, 2, 1, 1}));

    press("TournamentManagerUI/btn_replay");
    // Replay clears the results but keeps each hero in its slot, and the save read below must
    // already hold the cleared bracket.
    for (size_t i = 0; i < teams().size(); ++i) {
        EXPECT_TRUE(teams()[i].matchResutls.empty());
        EXPECT_EQ(teams()[i].idCharacter, heroesBefore[i].idCharacter);
    }
    stored = TournamentJson::read(Utils::GetDataString(RootManager::kTournamentKey, Utils::kNone, ""));
    ASSERT_TRUE(stored);
    EXPECT_EQ(winCounts(*stored), (std::vector<int>{16, 0, 0, 0, 0}));
    EXPECT_TRUE(shown(bracket().btn_fight));
    EXPECT_EQ(roundLabel(), "16");
}

TEST_F(Bracket, AResultIsAppliedOnceAndAReopenedBracketShowsItsRound) {
    openNewBracket();
    fight(true);
    ASSERT_EQ(teams().front().matchResutls.size(), 1u);
    EXPECT_EQ(TournamentManagerUI::match_state.get(), State::NONE);
    EXPECT_FALSE(TournamentManagerUI::JustFighting.get());
    // Reopening (after another fight of another mode, or any reopen) wins nothing more.
    DataUtils::keyPopup_Back = 3;
    reloadHome();
    settle(10);
    EXPECT_EQ(teams().front().matchResutls.size(), 1u);
    // Eight teams with one win and eight with none: only the first round has been played, and the
    // reload added nothing.
    EXPECT_EQ(winCounts(teams()), (std::vector<int>{8, 8, 0, 0, 0}));
    EXPECT_EQ(roundLabel(), "8");

    // A restart: the saved bracket is read back and shows round 8.
    RootManager::Instance()->LoadTournament();
    // A real restart would lose this static, so it is reset by hand. With keyPopup_Back at 0 home
    // opens plain, and the bracket is reached through the buttons.
    TournamentManagerUI::match_state = State::NONE;
    DataUtils::keyPopup_Back = 0;
    reloadHome();
    press("btn_start");
    press("SelectModeCanvas/tabTournament");
    press("SelectModeCanvas/btn_Next");
    // Next leads straight to the bracket here, without the hero pick, because a saved one was
    // loaded.
    ASSERT_TRUE(bracket().gameObject().activeInHierarchy());
    EXPECT_EQ(roundLabel(), "8");
    EXPECT_EQ(teams().front().matchResutls, std::vector<bool>{true});
}

TEST_F(Bracket, FightWithoutTwoUnbeatenTeamsChangesNothing) {
    openNewBracket();
    // Leaves the player as the only team without a loss, so there is no pair to fight.
    for (size_t i = 1; i < teams().size(); ++i) teams()[i].matchResutls = {false};
    DialogManager::Instance()->ClearStack();
    const std::string before = TournamentJson::write(teams());
    bracket().ClickFightTournament();
    settle(10);
    EXPECT_FALSE(TournamentManagerUI::JustFighting.get());
    EXPECT_EQ(engine().scenes().activeScene().buildIndex, GameScenes::kHome);
    EXPECT_EQ(TournamentJson::write(teams()), before);
}

TEST_F(Bracket, ARefusedSaveIsKeptAsideAndTheBracketStartsEmpty) {
    // Lacks three of the five fields that a stored team has, which makes the reader refuse the
    // whole save.
    const std::string corrupt = R"([{"idTeam":0,"idCharacter":1}])";
    for (int refusal = 0; refusal < 2; ++refusal) {
        // The second round adds one trailing space, so the two refused texts differ and a backup
        // that overwrote the other would be noticed.
        Utils::SetDataString(RootManager::kTournamentKey, corrupt + std::string(static_cast<size_t>(refusal), ' '));
        RootManager::Instance()->LoadTournament();
        EXPECT_TRUE(teams().empty());
        EXPECT_FALSE(saved());
        // Backups are numbered from 0, and each refusal takes the next number with its text kept
        // exactly, trailing space included.
        EXPECT_EQ(Utils::GetDataString(RootManager::kTournamentBackupKey, std::to_string(refusal), ""),
                  corrupt + std::string(static_cast<size_t>(refusal), ' '));
    }
    // Playing on writes a new bracket and keeps both refused ones.
    openNewBracket();
    EXPECT_TRUE(saved());
    EXPECT_EQ(teams().size(), 16u);
    EXPECT_TRUE(Utils::isHashkeyData(RootManager::kTournamentBackupKey, "0"));
    EXPECT_TRUE(Utils::isHashkeyData(RootManager::kTournamentBackupKey, "1"));
}

TEST(BracketRound, TheRoundLabelFollowsThePlayersResults) {
    // The label halves with each result, 16, 8, 4, 2, but after the fourth it is empty, not "1".
    const std::pair<size_t, const char*> cases[] = {{0, "16"}, {1, "8"}, {2, "4"}, {3, "2"}, {4, ""}};
    for (const auto& [results, label] : cases) EXPECT_EQ(TournamentManagerUI::RoundNumber(results), label) << results;
}

}  // namespace
