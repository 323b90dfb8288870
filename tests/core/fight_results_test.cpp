/*
 * Feeds finished fights to RootManager::SetWinGame and checks what they pay, unlock and store. The
 * inputs travel through static state in DataUtils (mode, level, AI level, line-up), so a test sets
 * that state before the call and reads coins and gems back from it afterwards; level progress and
 * stars are read from the saved data through Utils. Expected amounts come mostly from the loaded
 * tables, so a change of reward values leaves those checks valid. Coins and gems add up across
 * calls within one test.
 */
#include <gtest/gtest.h>

#include "core/DataStory.h"
#include "core/DataUtils.h"
#include "core/ModeData.h"
#include "core/Utils.h"
#include "game_state_fixture.h"
#include "menus/TournamentManagerUI.h"

namespace {

using Mode = DataUtils::TYPE_MODE;

class FightResults : public gametest::GameState {
protected:
    void SetUp() override {
        GameState::SetUp();
        r = &startRoot();
    }
    // Levels count from 1 and rows from 0, so level 18 reads index 17; at() throws for level 0 or
    // a level past the table.
    static const StoryEmpty& row(int level) { return GameTables::current().storyData->storyEmpties.at(level - 1); }
    static void playStory(int level, int unlockedUpTo) {
        DataUtils::type_mode = Mode::STORY;
        DataUtils::indexLevelStory = level;
        Utils::SetDataInt(RootManager::kLevelUnlockedKey, unlockedUpTo);
    }
    // The default of -1 tells a level with no stored stars from one with a real count; the level
    // number is the key's suffix.
    static int stars(int level) { return Utils::GetDataInt(RootManager::kLevelStarKey, -1, std::to_string(level)); }
    static int unlocked() { return Utils::GetDataInt(RootManager::kLevelUnlockedKey, 1); }
    RootManager* r = nullptr;
};

TEST_F(FightResults, AFirstClearOfAChaptersLastLevelPaysThreefoldAndOpensTheNextChapter) {
    // Level equal to the unlocked one makes this a first clear. With 13 chapters over 234 levels,
    // 18 is the last level of the first chapter.
    playStory(18, 18);
    r->SetWinGame(true, 3, true, 95);
    EXPECT_EQ(DataUtils::Coin.get(), 3 * row(18).rewardGoldStory);
    EXPECT_EQ(DataUtils::Gem.get(), 3 * row(18).rewardGemsStory);
    // Read from the store, to show that the payment was saved as well as added to the running
    // total.
    EXPECT_EQ(Utils::GetInt("key_coin", 0), 3 * row(18).rewardGoldStory);
    EXPECT_EQ(unlocked(), 19);
    EXPECT_EQ(stars(18), 3);
    EXPECT_TRUE(Utils::GetDataBool(RootManager::kChapterOpenKey, false, GameTables::current().nameStory[1]));
}

TEST_F(FightResults, AReplayPaysTheReplayAmountsAndNeverLowersProgressOrStars) {
    Utils::SetDataInt(RootManager::kLevelStarKey, 3, "5");
    // Level 5 lies below the unlocked level 30, so the win counts as a replay.
    playStory(5, 30);
    r->SetWinGame(true, 2, false, 60);
    EXPECT_EQ(DataUtils::Coin.get(), row(5).rewardGoldStorySecond);
    EXPECT_EQ(DataUtils::Gem.get(), row(5).rewardGemsStorySecond);
    EXPECT_EQ(unlocked(), 30);
    EXPECT_EQ(stars(5), 3);
    r->SetWinGame(true, 3, false, 60);
    EXPECT_EQ(stars(5), 3);
    playStory(6, 30);
    r->SetWinGame(true, 1, false, 60);
    EXPECT_EQ(stars(6), 1) << "a first star count is stored";
}

TEST_F(FightResults, TheLastStoryLevelHasNoNextAndItsReadersTolerateTheLevelPastIt) {
    const int last = static_cast<int>(GameTables::current().storyData->storyEmpties.size());
    playStory(last, last);
    r->SetWinGame(true, 2, false, 60);
    // Progress ends one past the table, which is why the readers below must cope with a level that
    // has no row.
    EXPECT_EQ(unlocked(), last + 1);
    EXPECT_FALSE(r->NextLevelStory());
    EXPECT_EQ(DataUtils::indexLevelStory.get(), last);
    DataUtils::indexLevelStory = last + 1;
    EXPECT_EQ(GameTables::current().storyData->GetCoin(), -1);
    EXPECT_EQ(GameTables::current().storyData->GetGems(), -1);
    EXPECT_EQ(r->GetStoryData(last + 1), nullptr);
    EXPECT_EQ(r->GetStoryData(0), nullptr);
    ASSERT_NE(r->GetStoryData(1), nullptr);
    EXPECT_EQ(r->GetStoryData(1)->strName, row(1).strName);
}

TEST_F(FightResults, NextLevelSetsUpTheFightOfTheFollowingLevel) {
    DataUtils::indexLevelStory = 8;
    DataUtils::tempCharacterStory = CharacterState::IronManForm1;
    EXPECT_TRUE(r->NextLevelStory());
    EXPECT_EQ(DataUtils::indexLevelStory.get(), 9);
    // The AI level and the row's mode are different enums, compared as numbers; their values have
    // to stay aligned.
    EXPECT_EQ(static_cast<int>(DataUtils::type_AI.get()), static_cast<int>(row(9).modeNPC));
    EXPECT_EQ(DataUtils::characterStates.get(), std::vector<CharacterState>{CharacterState::IronManForm1});
    EXPECT_EQ(DataUtils::enemyStates.get(), std::vector<CharacterState>{row(9).nameCharacter});
    DataUtils::tempCharacterStory = CharacterState::None;
    // The pick is random, so only its property can be checked: a hero that needs no unlocking.
    r->RandomPlayerLevel();
    ASSERT_EQ(DataUtils::characterStates->size(), 1u);
    EXPECT_EQ(r->GetIndexInformation(DataUtils::characterStates->front())->unlockType, UnlockType::None);
}

TEST_F(FightResults, AVersusWinInThreeAgainstThreePaysHalfAgainTruncated) {
    DataUtils::type_mode = Mode::VERSUS;
    DataUtils::type_AI = DataUtils::TYPE_AI::HARD;
    const int coins =
        GameTables::current().modeData->GetValue(1, RewardEmpty::TypeReward::COIN, DataUtils::TYPE_AI::HARD);
    const int gems =
        GameTables::current().modeData->GetValue(1, RewardEmpty::TypeReward::GEM, DataUtils::TYPE_AI::HARD);
    DataUtils::type_character_mode = DataUtils::TYPE_CHARACTER_MODE::MUTILVSMUTIL;
    r->SetWinGame(true, -1, false, 80);
    // The cast drops the fraction: 25 coins would pay 37.
    EXPECT_EQ(DataUtils::Coin.get(), static_cast<int>(coins * 1.5));
    EXPECT_EQ(DataUtils::Gem.get(), static_cast<int>(gems * 1.5));
    DataUtils::type_character_mode = DataUtils::TYPE_CHARACTER_MODE::ONEVSONE;
    r->SetWinGame(true, -1, true, 80);
    // The second win adds to the first: one against one has no half extra, and the true flag
    // triples the amount.
    EXPECT_EQ(DataUtils::Coin.get(), static_cast<int>(coins * 1.5) + 3 * coins);
}

TEST_F(FightResults, AVersusRowWithoutARewardPaysNothingAndNeverTakesCoins) {
    ModeData modes;
    modes.modeEmpties.resize(2);
    modes.modeEmpties[1].idMode = 1;
    RewardEmpty coin;
    coin.typeReward = RewardEmpty::TypeReward::COIN;
    coin.detalReward = {100, 200};  // no amount for HARD
    modes.modeEmpties[1].dataReward = {coin};
    // The root keeps a plain pointer to this local table, so it has to be cleared before the table
    // goes out of scope.
    r->modeData = &modes;
    DataUtils::SaveCoin(500);
    DataUtils::type_mode = Mode::VERSUS;
    DataUtils::type_AI = DataUtils::TYPE_AI::HARD;
    r->SetWinGame(true, -1, true, 80);
    EXPECT_EQ(DataUtils::Coin.get(), 500);
    EXPECT_EQ(DataUtils::Gem.get(), 0);
    DataUtils::type_AI = DataUtils::TYPE_AI::NORMAL;
    r->SetWinGame(true, -1, false, 80);
    // NORMAL is the second amount, so 500 + 200 = 700; HARD would be the third, which this row
    // lacks.
    EXPECT_EQ(DataUtils::Coin.get(), 700);
    EXPECT_EQ(DataUtils::Gem.get(), 0) << "no gem row: no gems, none taken";
    r->modeData = nullptr;
    r->SetWinGame(true, -1, false, 80);
    EXPECT_EQ(DataUtils::Coin.get(), 700);
}

TEST_F(FightResults, ATournamentResultOnlyWaitsForTheBracket) {
    using State = TournamentManagerUI::STATE_TOUR;
    DataUtils::type_mode = Mode::TOURMENT;
    EXPECT_EQ(TournamentManagerUI::match_state.get(), State::NONE);
    r->SetWinGame(true, -1, false, 60);
    EXPECT_TRUE(DataUtils::isWinMatchTournamment.get());
    EXPECT_EQ(TournamentManagerUI::match_state.get(), State::PROSS);
    // A bracket state already decided must survive a later result, while the win flag still
    // follows the latest fight.
    for (State kept : {State::WIN, State::FAIL}) {
        TournamentManagerUI::match_state = kept;
        r->SetWinGame(false, -1, true, 60);
        EXPECT_EQ(TournamentManagerUI::match_state.get(), kept);
        EXPECT_FALSE(DataUtils::isWinMatchTournamment.get());
    }
    EXPECT_EQ(DataUtils::Coin.get(), 0);
    DataUtils::type_mode = Mode::TRANINING;
    r->SetWinGame(true, 3, true, 60);
    EXPECT_EQ(DataUtils::Coin.get(), 0);
}

TEST_F(FightResults, TheTutorialPaysOnlyAWinAndLeavingAFightRemembersTheScreen) {
    r->SetWinTutorial(false);
    EXPECT_EQ(DataUtils::Coin.get(), 0);
    r->SetWinTutorial(true);
    EXPECT_EQ(Utils::GetInt("key_coin", 0), 200);
    r->TranformPopupBack(3);
    EXPECT_EQ(DataUtils::keyPopup_Back.get(), 3);
}

}  // namespace
