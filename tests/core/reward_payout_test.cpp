/*
 * Pays coins and gems through the root and checks two things separately: the wallet and its stored
 * copy, which change at once, and the menu counters, which catch up as flying icons arrive. The
 * main fixture boots the services and holds the first scene so that counters and collecting
 * controllers exist. The tests then advance frames or time to see icons in flight, landed or cut
 * short. The last test starts only the root, to cover payments with nowhere to fly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataUtils.h"
#include "core/RoyalCollectingController.h"
#include "core/RoyalItemDisplayer.h"
#include "core/Utils.h"
#include "game_state_fixture.h"
#include "menus/TopMenu.h"
#include "platform/app/Log.h"
#include "platform/ui/Text.h"

namespace {

class RewardPayout : public gametest::GameState {
protected:
    void SetUp() override {
        GameState::SetUp();
        bootServices();
        stayInFirstScene();
    }
    static int liveIcons(const plat::Ref<RoyalCollectingController>& c) {
        int n = 0;
        // A Ref whose icon has been destroyed tests false, so list entries left behind by finished
        // icons are not counted.
        for (const auto& icon : c->_itemList) n += static_cast<bool>(icon);
        return n;
    }
    static std::string shownCoins() { return TopMenu::Instance()->txt_Coin->text(); }
    static std::string shownGems() { return TopMenu::Instance()->txt_Gem->text(); }
};

TEST_F(RewardPayout, EveryAmountIsInTheWalletAndStoredWhenThePaymentStarts) {
    struct Case {
        int coinUn, coinBonus, gemsUn, bonusGems;
        int coins, gems;
    };
    // Negative amounts count as zero, each on its own: {10, -5, 3, 4} pays 10 coins, not 5, and 3
    // + 4 = 7 gems.
    const Case cases[] = {
        {-1, -1, 300, -1, 0, 300}, {320, -1, -1, -1, 320, 0}, {100, 0, 0, -1, 100, 0}, {0, -1, 5, -1, 0, 5},
        {40, 10, 2, -1, 50, 2},    {-1, -1, -1, -1, 0, 0},    {10, -5, 3, 4, 10, 7},   {6, 0, 1, 0, 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.coinUn << "," << c.coinBonus << "," << c.gemsUn << "," << c.bonusGems);
        // Balances carry over from case to case, so each case measures from its own starting
        // point.
        const int coin0 = DataUtils::Coin, gem0 = DataUtils::Gem;
        root().initRewardCoin(c.coinUn, c.coinBonus, c.gemsUn, c.bonusGems);
        EXPECT_EQ(DataUtils::Coin.get(), coin0 + c.coins);
        EXPECT_EQ(DataUtils::Gem.get(), gem0 + c.gems);
        EXPECT_EQ(Utils::GetInt("key_coin", 0), coin0 + c.coins);
        EXPECT_EQ(Utils::GetInt("key_gem", 0), gem0 + c.gems);
        // Half a second is enough to launch the icons but not to land them, and at most five fly
        // per payment.
        driver().runFor(0.5f);
        EXPECT_EQ(liveIcons(root().royalCollectingCoin), c.coins > 5 ? 5 : c.coins);
        EXPECT_EQ(liveIcons(root().royalCollectingGems), c.gems > 5 ? 5 : c.gems);
        driver().runFor(2.f);
        EXPECT_EQ(shownCoins(), std::to_string(DataUtils::Coin.get()));
        EXPECT_EQ(shownGems(), std::to_string(DataUtils::Gem.get()));
    }
}

TEST_F(RewardPayout, GemsFlyBeforeCoinsWhenBothArePaid) {
    plat::Log::Capture log;
    root().initRewardCoin(40, 10, 2, -1);
    std::vector<std::string> values;
    for (const auto& line : log.lines())
        if (line.text.rfind("VALUE: ", 0) == 0) values.push_back(line.text);
    // Each value is what one icon carries: 2 gems fly as two icons of 1, and 40 + 10 coins as five
    // icons of 10. The gem line coming first proves the order.
    EXPECT_EQ(values, (std::vector<std::string>{"VALUE: 1", "VALUE: 10"}));
}

TEST_F(RewardPayout, TheCounterClimbsAsIconsArriveAndTheRemainderComesLast) {
    DataUtils::SaveCoin(100);
    TopMenu::Instance()->setCoin();
    root().Effect_Coin(23);
    EXPECT_EQ(DataUtils::Coin.get(), 123);
    EXPECT_EQ(shownCoins(), "100") << "the icons bring the payment to the counter";
    std::vector<std::string> seen{shownCoins()};
    for (int i = 0; i < 200; ++i) {
        driver().step();
        if (seen.back() != shownCoins()) seen.push_back(shownCoins());
    }
    // 23 coins over five icons give 4 each with 3 left over. Four icons lift the counter from 100
    // to 116, and the last brings 4 + 3 = 7 to reach 123.
    EXPECT_EQ(seen, (std::vector<std::string>{"100", "104", "108", "112", "116", "123"}));
    auto* counter = TopMenu::Instance()->txt_Coin->gameObject().getComponent<RoyalItemDisplayer>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->held(true), 0);
}

TEST_F(RewardPayout, SmallPaymentsFlyOneIconPerCoinAndNothingForNone) {
    root().Effect_Coin(3);
    driver().runFor(0.5f);
    EXPECT_EQ(liveIcons(root().royalCollectingCoin), 3);
    const int coins = DataUtils::Coin;
    root().Effect_Coin(0);
    root().Effect_Coin(-4);
    root().Effect_Gem(0);
    EXPECT_EQ(DataUtils::Coin.get(), coins);
    driver().runFor(0.5f);
    EXPECT_EQ(liveIcons(root().royalCollectingGems), 0);
}

TEST_F(RewardPayout, APaymentCutShortStillShowsTheWholeBalance) {
    DataUtils::SaveGem(10);
    TopMenu::Instance()->setGem();
    root().Effect_Gem(50);
    driver().step();
    root().royalCollectingGems->gameObject().setActive(false);  // the icons not launched yet never leave
    // The counter must still reach 10 + 50 = 60 although most of the icons were stopped.
    driver().runFor(3.f);
    EXPECT_EQ(shownGems(), "60");
    EXPECT_EQ(Utils::GetInt("key_gem", 0), 60);
}

using RewardPayoutAlone = gametest::GameState;

TEST_F(RewardPayoutAlone, APaymentBeforeTheFlyTargetsExistIsCreditedWithoutIcons) {
    RootManager& r = startRoot();
    r.Effect_Coin(50);
    r.initRewardCoin(-1, -1, 7, 3);
    EXPECT_EQ(DataUtils::Coin.get(), 50);
    EXPECT_EQ(DataUtils::Gem.get(), 10);
    restartGame();
    // Balances are read back from the store without starting a root, so only what was saved can
    // appear.
    DataUtils::init();
    EXPECT_EQ(DataUtils::Coin.get(), 50);
    EXPECT_EQ(DataUtils::Gem.get(), 10);
}

}  // namespace
