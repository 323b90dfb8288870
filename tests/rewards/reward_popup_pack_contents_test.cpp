/*
 * Opens the reward pack dialog with heroes, coins and gems and follows its cards as they flip.
 * SetData fills the cards from the first, in the order coins, gems, heroes, and turns them over
 * half a second apart, after which the claim button appears. The amounts are paid when that button
 * is pressed and not when the pack opens, so closing the dialog or opening it again drops the
 * earlier offer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataUtils.h"
#include "core/RootManager.h"
#include "core/game_state_fixture.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "rewards/CardRewardPack.h"
#include "rewards/RewardPackUnlock.h"

namespace {

class PackContents : public gametest::GameState {
protected:
    void SetUp() override {
        GameState::SetUp();
        bootServices();
        stayInFirstScene();
        dialog = RewardPackUnlock::Instance();
        ASSERT_NE(dialog, nullptr);
        // Both balances start at zero, so what a test reads at the end is exactly what was paid.
        DataUtils::Coin = 0;
        DataUtils::Gem = 0;
    }
    CardRewardPack& card(size_t i) { return *dialog->cardRewardPacks.at(i).get(); }
    bool flipping(size_t i) { return card(i).skeletonGraphic->gameObject().activeInHierarchy(); }
    // A card that is not yet turned gives "<hidden>", which tells it from a card with a wrong
    // picture.
    std::string picture(size_t i) {
        plat::ui::Image* a = card(i).avatar.get();
        return a->gameObject().activeInHierarchy() ? a->sprite() : "<hidden>";
    }
    std::string amount(size_t i) { return card(i).txt_value->text(); }
    bool claimShown() { return plat::ui::isShown("RewardPackUnlock/Panel/btn_Claim"); }
    RewardPackUnlock* dialog = nullptr;
};

TEST_F(PackContents, CardsFlipInOrderHalfASecondApartThenTheClaimShows) {
    const std::vector<CharacterState> heroes{CharacterState::ThanosForm1, CharacterState::ThanosForm2,
                                             CharacterState::ThanosForm3};
    // Coins, gems and three heroes fill all five cards.
    dialog->SetData(heroes, 500, 20);
    EXPECT_TRUE(card(4).gameObject().activeSelf());
    // The coin card first, then the gem card, then the heroes in list order.
    const std::vector<std::string> pictures{"card_coin", "card_gem",
                                            root().GetIndexInformation(heroes[0])->spAvatar.front(),
                                            root().GetIndexInformation(heroes[1])->spAvatar.front(),
                                            root().GetIndexInformation(heroes[2])->spAvatar.front()};
    // Each round lasts 0.05 + 0.47 = 0.52 s, slightly more than the half second between cards. The
    // last card is checked at 4 x 0.52 + 0.05 = 2.13 s, just after its start at 2.0 s.
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        driver().runFor(0.05f);
        EXPECT_TRUE(flipping(i));
        // The last card has no neighbour to compare with.
        if (i + 1 < 5) {
            EXPECT_FALSE(flipping(i + 1));
        }
        EXPECT_EQ(picture(i), "<hidden>");
        EXPECT_FALSE(claimShown());
        driver().runFor(0.47f);
        EXPECT_EQ(picture(i), pictures[i]);
    }
    EXPECT_EQ(amount(0), "500");
    EXPECT_EQ(amount(1), "20");
    EXPECT_EQ(amount(2), "");
    EXPECT_EQ(card(0).avatar->size().x, 82.f);
    EXPECT_EQ(card(1).avatar->size().x, 110.f);
    EXPECT_EQ(card(2).avatar->size().x, 160.f);
    EXPECT_TRUE(claimShown());
    plat::ui::press("RewardPackUnlock/Panel/btn_Claim");
    EXPECT_FALSE(plat::ui::isShown("RewardPackUnlock"));
    EXPECT_EQ(DataUtils::Coin.get(), 500);
    EXPECT_EQ(DataUtils::Gem.get(), 20);
}

TEST_F(PackContents, OnlyTheCardsNeededShowAndFillFromTheFirst) {
    // Zero coins get no card, so the gems move up to the first one.
    dialog->SetData({}, 0, 100);
    driver().runFor(0.6f);
    EXPECT_EQ(picture(0), "card_gem");
    EXPECT_EQ(amount(0), "100");
    for (size_t i = 1; i < 5; ++i) EXPECT_FALSE(card(i).gameObject().activeSelf()) << i;

    // A hero the roster lacks leaves its card blank; the next hero follows in its place.
    dialog->SetData({CharacterState::DeadpoolCreep1, CharacterState::HulkForm1}, -1, -1);
    // Time for two cards, as the blank one takes its turn too.
    driver().runFor(1.1f);
    EXPECT_EQ(picture(0), "<hidden>");
    EXPECT_EQ(picture(1), root().GetIndexInformation(CharacterState::HulkForm1)->spAvatar.front());
    EXPECT_TRUE(claimShown());
    plat::ui::press("RewardPackUnlock/Panel/btn_Claim");
    EXPECT_EQ(DataUtils::Coin.get(), 0);
    // The 100 gems of the first opening were not claimed before the second one replaced them.
    EXPECT_EQ(DataUtils::Gem.get(), 0);
}

TEST_F(PackContents, OpenedTwiceOneClaimPaysTheSecondOpeningOnce) {
    dialog->SetData({}, 300, -1);
    dialog->SetData({}, 500, -1);
    driver().runFor(0.6f);
    EXPECT_EQ(amount(0), "500");
    dialog->btn_Claim->onClick.emit();
    // The second tap comes at a closed dialog and adds nothing; the 300 of the first opening are
    // gone as well.
    dialog->btn_Claim->onClick.emit();
    EXPECT_EQ(DataUtils::Coin.get(), 500);
}

TEST_F(PackContents, TheBackKeyClosesWithoutPaying) {
    dialog->SetData({}, 500, -1);
    driver().runFor(0.6f);
    dialog->OnBackPressed();
    // Fired on the button itself, since a closed dialog cannot be pressed by its path.
    dialog->btn_Claim->onClick.emit();
    EXPECT_EQ(DataUtils::Coin.get(), 0);
}

}  // namespace
