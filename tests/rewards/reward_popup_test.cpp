/*
 * Checks what the result popup shows and pays for each way of leaving it. Show opens the popup,
 * and setResutltCoin, setNotEnough or setCofirm then fills in its panel. A watched video
 * multiplies the amount on the panel, but the balance changes only through a button that pays, so
 * closing or the back key forfeits even a multiplied reward. The popup is one shared object that
 * is opened again and again, so no multiplier or pending payment may carry over to the next panel.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/DataUtils.h"
#include "core/DialogManager.h"
#include "core/MessengeDialog.h"
#include "core/game_state_fixture.h"
#include "platform/loc/Localization.h"
#include "platform/mobile/LocalAds.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiQuery.h"
#include "rewards/ResutlsDialog.h"
#include "services/AdsManager.h"

namespace {

using X = ResutlsDialog::TYPE_REWARD_X;

class RewardPopup : public gametest::GameState {
protected:
    void SetUp() override {
        GameState::SetUp();
        bootServices();
        stayInFirstScene();
        popup = ResutlsDialog::Instance();
        ASSERT_NE(popup, nullptr);
        // Both balances start at zero, so that they equal what the popup paid.
        DataUtils::Coin = 0;
        DataUtils::Gem = 0;
    }
    void press(std::string_view path) {
        auto result = plat::ui::press(path);
        ASSERT_TRUE(result) << path << ": " << result;
    }
    static std::string shown(std::string_view path) { return plat::ui::shownText(path).value_or("<none>"); }
    // Two taps delivered in one frame, before the popup has hidden the button.
    static void doubleTap(const plat::Ref<plat::ui::Button>& button) {
        // Fires the button directly without looking at whether it is shown, which is how taps on a
        // hidden or closing popup are delivered.
        button->onClick.emit();
        button->onClick.emit();
    }
    void videoEarns(bool earned) {
        if (earned) {
            // Makes the offered video count as watched.
            root().isTestAds = true;
            return;
        }
        root().isTestAds = false;
        // The manager holds the ads behind a general interface, and only the local kind can be
        // told not to fill. The cast gives null for another kind.
        auto ads = std::dynamic_pointer_cast<plat::mobile::LocalAds>(AdsManager::Instance()->ads);
        ASSERT_NE(ads, nullptr);
        ads->script().rewardedFills = false;
    }
    ResutlsDialog* popup = nullptr;
};

enum class Take { Claim, NoThanks, Close };

// One row of the payout table: the offer, whether its video is watched, the way out and the coins
// expected.
struct Crediting {
    X type;
    bool watched;
    Take take;
    int coins;  // paid for 100 coins with a bonus of 10
};

TEST_F(RewardPopup, PaysOnceByTheButtonTakenAndTheVideoWatched) {
    // The bonus is added before the multiplier: (100 + 10) x 2 = 220 and x 3 = 330. Declining the
    // video pays the plain 110, and closing pays 0 whether or not it was watched.
    const Crediting cases[] = {
        {X::NONE, false, Take::Claim, 110},         {X::NONE, false, Take::Close, 0},
        {X::REWARD_X2, false, Take::NoThanks, 110}, {X::REWARD_X2, false, Take::Close, 0},
        {X::REWARD_X2, true, Take::Claim, 220},     {X::REWARD_X2, true, Take::Close, 0},
        {X::REWARD_X3, false, Take::NoThanks, 110}, {X::REWARD_X3, false, Take::Close, 0},
        {X::REWARD_X3, true, Take::Claim, 330},     {X::REWARD_X3, true, Take::Close, 0},
    };
    root().isTestAds = true;
    for (const Crediting& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << (c.watched ? " watched" : "")
                                        << " take " << static_cast<int>(c.take));
        DataUtils::Coin = 0;
        popup->Show();
        // Fills the popup opened by Show; the two -1 values mean that there are no gems.
        popup->setResutltCoin(c.type, 100, 10, -1, -1);
        EXPECT_EQ(shown("coinImg/txt_all"), "110");
        if (c.type == X::NONE) {
            EXPECT_TRUE(plat::ui::isShown("Reward/btn_claim"));
            EXPECT_FALSE(plat::ui::isShown("Reward/btn_RewardX3"));
        } else {
            EXPECT_FALSE(plat::ui::isShown("Reward/btn_claim"));
            EXPECT_EQ(shown("Reward/btn_RewardX3"),
                      plat::Localization::translate(c.type == X::REWARD_X2 ? "REWARDX2" : "REWARDX3"));
        }
        if (c.watched) {
            press("Reward/btn_RewardX3");
            // After the video the panel reads the multiplied sum even in the cases that end by
            // closing, where the payout column is 0. The sum is then worked out from the type,
            // such as 110 x 2 = 220.
            EXPECT_EQ(shown("coinImg/txt_all"),
                      std::to_string(c.coins == 0 ? 110 * (c.type == X::REWARD_X2 ? 2 : 3) : c.coins));
            // The plain claim button, hidden while the video was on offer, takes over once it has
            // been watched.
            EXPECT_TRUE(plat::ui::isShown("Reward/btn_claim"));
        } else if (c.type != X::NONE) {
            // The way to decline is held back at first and is there by 3.2 s.
            EXPECT_FALSE(plat::ui::isShown("Reward/btn_nothanks"));
            driver().runFor(3.2f);
            EXPECT_TRUE(plat::ui::isShown("Reward/btn_nothanks"));
        }
        switch (c.take) {
            case Take::Claim:
                // The first tap pays and closes; the second must find nothing left to pay.
                doubleTap(popup->btn_claim);
                break;
            case Take::NoThanks:
                doubleTap(popup->btn_nothanks);
                break;
            case Take::Close:
                // Goes through the screen path, so the close button has to be visible and
                // pressable.
                press("ResutlsDialog/btn_Close");
                // A tap that lands while the popup closes takes nothing.
                doubleTap(c.watched || c.type == X::NONE ? popup->btn_claim : popup->btn_nothanks);
                break;
        }
        EXPECT_FALSE(plat::ui::isShown("ResutlsDialog"));
        EXPECT_EQ(DataUtils::Coin.get(), c.coins);
        // Taps after it closed pay nothing more either.
        doubleTap(popup->btn_claim);
        doubleTap(popup->btn_nothanks);
        EXPECT_EQ(DataUtils::Coin.get(), c.coins);
        driver().runFor(0.1f);
    }
}

TEST_F(RewardPopup, AmountsPickTheirLayout) {
    popup->Show();
    // Coins and gems together use the panel with two lines. The -1 bonuses count as none and are
    // not subtracted.
    popup->setResutltCoin(X::NONE, 150000, -1, 1200, -1);
    EXPECT_TRUE(plat::ui::isShown("Reward/coinGemImg"));
    EXPECT_FALSE(plat::ui::isShown("Reward/coinImg"));
    EXPECT_EQ(shown("coinGemImg/coinLine/txt_coin"), "150000");
    EXPECT_EQ(shown("coinGemImg/gemLine/txt_gem"), "1200");
    press("Reward/btn_claim");
    EXPECT_EQ(DataUtils::Coin.get(), 150000);
    EXPECT_EQ(DataUtils::Gem.get(), 1200);

    popup->Show();
    // A single currency uses the one-line panel, gems as well as coins, and shows amount plus
    // bonus: 30 + 5 = 35.
    popup->setResutltCoin(X::NONE, -1, -1, 30, 5);
    EXPECT_TRUE(plat::ui::isShown("Reward/coinImg"));
    EXPECT_EQ(shown("coinImg/txt_all"), "35");
    // A zero amount changes nothing on the panel.
    popup->setResutltCoin(X::NONE, 0, -1, -1, -1);
    EXPECT_EQ(shown("coinImg/txt_all"), "35");
}

TEST_F(RewardPopup, AVideoWatchedThenTheBackKeyPaysNothingAndTheNextPanelStartsAfresh) {
    root().isTestAds = true;
    popup->Show();
    popup->setResutltCoin(X::REWARD_X2, 100, -1, -1, -1);
    press("Reward/btn_RewardX3");
    // The 200 is only shown at this point; nothing has been paid yet.
    EXPECT_EQ(shown("coinImg/txt_all"), "200");
    plat::ui::BackKey::press();
    // The key press is followed by one step before its effect is checked.
    driver().step();
    EXPECT_FALSE(plat::ui::isShown("ResutlsDialog"));
    EXPECT_EQ(DataUtils::Coin.get(), 0);

    popup->Show();
    popup->setResutltCoin(X::REWARD_X2, 100, -1, -1, -1);
    // Back at 100 and with the video offered again, so the earlier doubling has not carried over.
    EXPECT_EQ(shown("coinImg/txt_all"), "100");
    EXPECT_TRUE(plat::ui::isShown("Reward/btn_RewardX3"));
    driver().runFor(3.2f);
    press("Reward/btn_nothanks");
    // Only the second panel pays, and without its video it pays the plain 100.
    EXPECT_EQ(DataUtils::Coin.get(), 100);
}

TEST_F(RewardPopup, AVideoThatDoesNotLoadSaysSoAndKeepsTheOffer) {
    // The video will not fill, so pressing the offer leads to the message and not to a reward.
    videoEarns(false);
    popup->Show();
    popup->setResutltCoin(X::REWARD_X3, 100, -1, -1, -1);
    press("Reward/btn_RewardX3");
    // Long enough for the attempt to load the video to end and the message to appear.
    driver().runFor(6.f);
    EXPECT_EQ(shown("Confim/txt_infor"), plat::Localization::translate("NOTLOADEDAD"));
    press("Confim/btn_confirm");
    // The offer can be tried again, and the amount has not been multiplied.
    EXPECT_TRUE(plat::ui::isShown("Reward/btn_RewardX3"));
    EXPECT_EQ(shown("coinImg/txt_all"), "100");
}

TEST_F(RewardPopup, TheNotEnoughVideoPaysItsPrizeOnce) {
    root().isTestAds = true;
    for (bool coins : {true, false}) {
        SCOPED_TRACE(coins ? "coins" : "gems");
        DataUtils::Coin = 0;
        DataUtils::Gem = 0;
        popup->Show();
        // The coin key is passed with spaces around it and still has to find the same text as the
        // trimmed key.
        popup->setNotEnough(coins ? " NOTENOUGHCOIN " : "NOTENOUGHGEM", coins, ResutlsDialog::HERO_MANAGER);
        EXPECT_EQ(shown("Confirm/txt_infor"), plat::Localization::translate(coins ? "NOTENOUGHCOIN" : "NOTENOUGHGEM"));
        EXPECT_EQ(shown("childNotEough/txt_coinNotEoungh"), coins ? "320 <sprite=0>" : "5 <sprite=1>");
        // Two taps in one frame pay one prize, 320 coins or 5 gems, and leave the other balance at
        // 0.
        doubleTap(popup->btn_watchVideo);
        EXPECT_FALSE(plat::ui::isShown("ResutlsDialog"));
        EXPECT_EQ(DataUtils::Coin.get(), coins ? 320 : 0);
        EXPECT_EQ(DataUtils::Gem.get(), coins ? 0 : 5);
        // The screen handed over as HERO_MANAGER is cleared again when the popup closes.
        EXPECT_EQ(popup->typeSence, -1);
    }
}

TEST_F(RewardPopup, TheConfirmTextNamesTheHeroAndAWholePrice) {
    popup->Show();
    // The price comes in as a float but has to read "2000", without decimals.
    popup->setCofirm(UnlockType::UnlockCoin, 2000.f, "Sentinel", ResutlsDialog::HERO_MANAGER);
    EXPECT_TRUE(plat::ui::isShown("Confirm/childConfirm"));
    EXPECT_FALSE(plat::ui::isShown("Confirm/childNotEough"));
    EXPECT_EQ(shown("Confirm/txt_infor"),
              plat::Localization::translate("CONFIRMUNLOCKCOIN", {{"UNLOCKVALUE", "2000"}, {"NAME", "Sentinel"}}));
    // The panel is filled again without another Show. A daily-reward hero has a text of its own
    // with no price or name in it.
    popup->setCofirm(UnlockType::UnlockByDailyReward, 0.f, "Sentinel", ResutlsDialog::HERO_MANAGER);
    EXPECT_EQ(shown("Confirm/txt_infor"), plat::Localization::translate("UNLOCKTYPEDAILY"));
}

}  // namespace
