// The home gift: one hero for one video, once; a gift that cannot be given plays no video.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../menus/home_fixture.h"
#include "core/DialogManager.h"
#include "core/IndexInformation.h"
#include "core/LocalPriceInapp.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "menus/HomeMenu.h"
#include "platform/loc/Localization.h"
#include "platform/mobile/LocalAds.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiQuery.h"
#include "rewards/DialogUnlockCharacter.h"
#include "rewards/GiftOnlyHomeDialog.h"
#include "rewards/NotifilecationUI.h"
#include "rewards/PackGrants.h"
#include "services/AdsManager.h"

namespace {

// Taken from the dialog's own constant, so the tests follow whichever hero the gift offers.
constexpr CharacterState kHero = GiftOnlyHomeDialog::kGiftHero;

// Boots the home screen for each test and keeps hold of the local ads and the gift dialog. Tests
// act through UI presses and then compare three things: stored state, visible text and the number
// of videos shown.
class Gift : public gametest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        // The home screen must be up before the lines below, which read the root and the manager
        // and dialog instances.
        bootHome();
        root().isTestAds = false;  // real videos from the local ads stand-in, counted
        // The cast gives null if the manager runs on any other ads class. The fatal check then
        // keeps the test body from running, so no test has to check `ads` again.
        ads = std::dynamic_pointer_cast<plat::mobile::LocalAds>(AdsManager::Instance()->ads);
        ASSERT_NE(ads, nullptr);
        dialog = GiftOnlyHomeDialog::Instance();
        ASSERT_NE(dialog, nullptr);
    }
    // A failed press returns from this helper only; the calling test carries on. The frames that
    // follow a good press let the screen react before the next check.
    void press(std::string_view path) {
        auto result = plat::ui::press(path);
        ASSERT_TRUE(result) << path << ": " << result;
        settle(30);
    }
    static std::string shown(std::string_view path) { return plat::ui::shownText(path).value_or("<none>"); }
    // Owned means the hero has a record whose unlock type is None; a hero without a record counts
    // as not owned.
    static bool owns(CharacterState s) {
        IndexInformation* info = RootManager::Instance()->GetIndexInformation(s);
        return info && info->unlockType == UnlockType::None;
    }
    // A key that was never written reads as not taken.
    static bool giftTaken() { return Utils::GetDataBool(PackGrants::kGiftKey, false); }
    void openFromHome() {
        press("HomeCanvas/btn_gift");
        ASSERT_TRUE(plat::ui::isShown("GiftOnlyHomeDialog/Panel/btn_buy"));
    }

    std::shared_ptr<plat::mobile::LocalAds> ads;
    // Fetched once in SetUp(). No test here uses it after reloadHome(), so a new one that does
    // should fetch the instance again.
    GiftOnlyHomeDialog* dialog = nullptr;
};

// Follows the gift from offer to celebration, then tries it again. The video count must stay at 1
// throughout the second try.
TEST_F(Gift, TheHeroIsHandedOverForOneVideoOnce) {
    ASSERT_FALSE(owns(kHero));
    openFromHome();
    const IndexInformation* record = root().GetIndexInformation(kHero);
    EXPECT_EQ(shown("GiftOnlyHomeDialog/Panel/txt_name"), record->name);
    EXPECT_EQ(shown("GiftOnlyHomeDialog/Panel/txt_HP"), "380");
    EXPECT_EQ(shown("GiftOnlyHomeDialog/Panel/txt_ATK"), "58");
    EXPECT_EQ(shown("GiftOnlyHomeDialog/Panel/txt_MP"), "420");
    EXPECT_EQ(shown("GiftOnlyHomeDialog/Panel/txt_CRIT"), "20");

    press("GiftOnlyHomeDialog/Panel/btn_buy");
    driver().runFor(4.f);  // the video loads, plays and pays
    EXPECT_EQ(ads->rewardedShown(), 1);
    EXPECT_TRUE(owns(kHero));
    EXPECT_TRUE(giftTaken());
    EXPECT_FALSE(dialog->gameObject().activeSelf()) << "the dialog closes after the gift";
    EXPECT_TRUE(DialogManager::Instance()->unlockCharacter->isShown()) << "the hero is celebrated";
    EXPECT_EQ(DialogManager::Instance()->unlockCharacter->characterStateBuy, kHero);
    // The hero's name appears later than the celebration itself, so more game time passes before
    // it is checked.
    driver().runFor(5.f);
    EXPECT_TRUE(DialogManager::Instance()->unlockCharacter->objectText->activeSelf())
        << "the celebration names the hero";
    EXPECT_FALSE(home()->btn_gift->isInteractable());
    EXPECT_FALSE(NotifilecationUI::Instance()->isGiftShown());
    EXPECT_TRUE(NotifilecationUI::Instance()->isHeroShown());

    // A second try is refused before any video, and says why.
    dialog->Gift();
    settle(30);
    // Waits as long as the first video was given, so an unwanted second one would have time to
    // show up in the count.
    driver().runFor(4.f);
    EXPECT_EQ(ads->rewardedShown(), 1);
    EXPECT_EQ(shown("Confim/txt_infor"), plat::Localization::translate("GIFTTAKEN"));

    // The next home screen keeps the button off.
    reloadHome();
    EXPECT_FALSE(home()->btn_gift->isInteractable());
}

// The cases share one running game, so their order matters: the hero unlocked in the second stays
// owned in the last two, which pass because they name other heroes.
TEST_F(Gift, AGiftThatCannotBeGivenPlaysNoVideoAndSaysWhy) {
    // `taken` and `owned` set up the refusal, `term` is the message expected, and `ends` is the
    // value giftTaken() must have afterwards.
    struct Case {
        const char* what;
        CharacterState hero;
        bool taken, owned;
        const char* term;
        bool ends;  // the offer is over afterwards
    };
    const Case cases[] = {
        {"taken before", kHero, true, false, "GIFTTAKEN", true},
        {"hero owned", kHero, false, true, "GIFTOWNED", true},
        {"no hero named", CharacterState::None, false, false, "GIFTUNAVAILABLE", false},
        {"hero without a record", CharacterState::DeadpoolCreep1, false, false, "GIFTUNAVAILABLE", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written on every pass, because the case before may have left the flag set.
        Utils::SetDataBool(PackGrants::kGiftKey, c.taken);
        if (c.owned) root().UnlockedCharacter(kHero);
        dialog->stateGift = c.hero;
        dialog->Show();
        settle(30);
        // Compared within one pass, so the check does not depend on what earlier cases showed.
        const int videos = ads->rewardedShown();
        press("GiftOnlyHomeDialog/Panel/btn_buy");
        driver().runFor(4.f);
        EXPECT_EQ(ads->rewardedShown(), videos) << "no video for a refused gift";
        EXPECT_EQ(shown("Confim/txt_infor"), plat::Localization::translate(c.term));
        EXPECT_EQ(giftTaken(), c.ends) << "only an owned hero ends the offer";
        EXPECT_TRUE(dialog->gameObject().activeSelf());
        // The message box goes first, then the dialog beneath it, so that the next case starts
        // from a closed dialog.
        press("Confim/btn_confirm");
        dialog->OnBackPressed();
        settle(30);
    }
}

// The pack is granted directly, without opening the gift dialog. The flag, the button and the
// badge must change on the current home screen and still hold after a reload.
TEST_F(Gift, AHeroPackWithTheGiftHeroEndsTheOfferForGood) {
    ASSERT_TRUE(home()->btn_gift->isInteractable());
    ASSERT_TRUE(NotifilecationUI::Instance()->isGiftShown());
    PackGrants::Grant(LocalPriceInapp::KEY_INAPP::Eagle_pack, PackGrants::Road::ShopCell);
    settle(30);
    EXPECT_TRUE(owns(kHero));
    EXPECT_TRUE(giftTaken());
    EXPECT_FALSE(home()->btn_gift->isInteractable());
    EXPECT_FALSE(NotifilecationUI::Instance()->isGiftShown());
    reloadHome();
    EXPECT_FALSE(home()->btn_gift->isInteractable());
    EXPECT_FALSE(NotifilecationUI::Instance()->isGiftShown());
}

// Unlocking the hero does not set the gift flag by itself, as the check before the reload shows.
// The flag is set while the home screen loads again.
TEST_F(Gift, AGiftHeroOwnedAnotherWayEndsTheOfferAtTheNextHomeScreen) {
    root().UnlockedCharacter(kHero);  // won on the wheel, say
    ASSERT_FALSE(giftTaken());
    reloadHome();
    EXPECT_TRUE(giftTaken());
    EXPECT_FALSE(home()->btn_gift->isInteractable());
    EXPECT_FALSE(NotifilecationUI::Instance()->isGiftShown());
}

TEST_F(Gift, AVideoThatDoesNotLoadLeavesTheGiftOnOffer) {
    // Fills are turned off before the ready video is used up, so no other can load in its place.
    // With one still ready, the gift would play it and succeed.
    ads->script().rewardedFills = false;
    AdsManager::Instance()->WatchVideoAds([](bool) {});  // uses up the video loaded at start-up
    driver().runFor(4.f);
    openFromHome();
    press("GiftOnlyHomeDialog/Panel/btn_buy");
    driver().runFor(6.f);
    EXPECT_EQ(shown("Confim/txt_infor"), plat::Localization::translate("NOTLOADEDAD"));
    // A failed video must leave the flag and the hero untouched and the button on, so the player
    // can try again.
    EXPECT_FALSE(giftTaken());
    EXPECT_FALSE(owns(kHero));
    EXPECT_TRUE(dialog->gameObject().activeSelf()) << "the dialog stays open under the message box";
    EXPECT_TRUE(home()->btn_gift->isInteractable());
}

TEST_F(Gift, ClosingFromHomeGivesTheTopBarItsHomeLook) {
    openFromHome();
    press("GiftOnlyHomeDialog/Panel/btn_close");
    settle(30);
    EXPECT_FALSE(dialog->gameObject().activeSelf());
    EXPECT_TRUE(top().isClearDialog());
    EXPECT_FALSE(top().isBackShown());
    // A press that goes through shows that nothing left by the closed dialog still blocks the home
    // screen.
    EXPECT_TRUE(plat::ui::press("HomeCanvas/btn_gift")) << "the home screen takes taps again";
}

}  // namespace
