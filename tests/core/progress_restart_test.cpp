/*
 * Earns, wins, unlocks and spends in one session, then restarts the game and checks that the store
 * alone rebuilds the same balances, roster and level progress. Balances and owned forms are copied
 * into locals before the restart, because the services booted afterwards start from what was
 * saved.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/DataUtils.h"
#include "core/Utils.h"
#include "game_state_fixture.h"

namespace {

class ProgressRestart : public gametest::GameState {
protected:
    static std::set<CharacterState> owned() {
        std::set<CharacterState> out;
        for (const IndexInformation* r : root().GetIndexUnlocked()) out.insert(r->id);
        return out;
    }
};

TEST_F(ProgressRestart, TheStoreGivesBackExactlyWhatWasPaidAndUnlocked) {
    bootServices();
    stayInFirstScene();
    root().initRewardCoin(120, 30, 5, -1);
    driver().runFrames(3);  // mid-flight: the icons are still on their way
    DataUtils::type_mode = DataUtils::TYPE_MODE::STORY;
    DataUtils::indexLevelStory = 1;
    root().SetWinGame(true, 2, false, 40);
    const StoryEmpty& level1 = *root().GetStoryData(1);
    root().UnlockedCharacter(CharacterState::ThorForm1);
    Utils::SetDataBool(RootManager::kPackTakenKey, true, "natos_pack");
    DataUtils::Coin.get() -= 100;  // a purchase, as the spenders make it
    DataUtils::SaveCoinAll();
    const int coins = DataUtils::Coin, gems = DataUtils::Gem;
    // 120 + 30 from the first payment make the 150. The bonus of -1 gems counts as zero, so gems
    // start from 5.
    EXPECT_EQ(coins, 150 + level1.rewardGoldStory - 100);
    EXPECT_EQ(gems, 5 + level1.rewardGemsStory);
    // The pack flag went straight to the store, so its three forms are added by hand: the next
    // boot grants them.
    std::set<CharacterState> expected = owned();
    expected.insert({CharacterState::ThanosForm1, CharacterState::ThanosForm2, CharacterState::ThanosForm3});

    restartGame();
    bootServices();
    EXPECT_EQ(DataUtils::Coin.get(), coins);
    EXPECT_EQ(DataUtils::Gem.get(), gems);
    EXPECT_EQ(owned(), expected);
    EXPECT_EQ(Utils::GetDataInt(RootManager::kLevelUnlockedKey, 1), 2);
    EXPECT_EQ(Utils::GetDataInt(RootManager::kLevelStarKey, -1, "1"), 2);
}

}  // namespace
