/*
 * Tests what the home screen offers at a glance: the red dots on its buttons, the pack offers and
 * the jump to the shop. Most tests write stored values first and then boot, reload or restart,
 * because the home screen works out its dots from storage when it starts. Others call the switches
 * or LoadPackage on a running screen and compare what is active afterwards. The stored values
 * outlive a restart, while the objects are built anew, so instances are fetched again after each
 * boot.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/AnimationDialogEffector.h"
#include "core/DialogManager.h"
#include "home_fixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiQuery.h"
#include "rewards/NotifilecationUI.h"
#include "rewards/ShopManager.h"

namespace {

using gametest::HomeFixture;
using Pack = LocalPriceInapp::KEY_INAPP;

class HomeBadges : public HomeFixture {
protected:
    static NotifilecationUI& badges() { return *NotifilecationUI::Instance(); }
    // A missing dot counts as not shown, and only the dot's own active flag is read, so a hidden
    // parent canvas doesn't matter.
    static bool dotShown(const plat::Ref<plat::GameObject>& dot) { return dot && dot->activeSelf(); }
    static bool clickable(const plat::Ref<plat::ui::Button>& b) { return b && b->interactable(); }
};

// What each switch shows, hides and stores.
TEST_F(HomeBadges, EachSwitchShowsItsOwnDotAndTheGiftAndRemoveAdsOnesTheirButtons) {
    bootHome();
    NotifilecationUI& ui = badges();
    // The setters are wrapped in functions so that one loop can run all the switches; each
    // captures the instance by reference and is used only within this test.
    struct Case {
        const char* name;
        std::function<void(bool)> set;
        plat::Ref<plat::GameObject> dot;
        plat::Ref<plat::ui::Button> button;  // switched alike, when set
    };
    const Case cases[] = {
        {"achievements", [&ui](bool on) { ui.NotifilecationAchivement(on); }, ui.noti_Achivement, {}},
        {"quests", [&ui](bool on) { ui.NotifilecationQuest(on); }, ui.noti_Quest, {}},
        {"shop", [&ui](bool on) { ui.NotifilecationShop(on); }, ui.noti_Shop, {}},
        {"spin", [&ui](bool on) { ui.NotifilecationSpin(on); }, ui.noti_Spin, {}},
        {"watch video", [&ui](bool on) { ui.NotifilecationWatchVideo(on); }, ui.noti_WatchVideo, {}},
        {"gift", [&ui](bool on) { ui.NotifilecationGift(on); }, ui.noti_Gift, ui.btn_Gift},
        {"remove ads", [&ui](bool on) { ui.NotifilecationRemoveAds(on); }, ui.noti_RemoveAds, ui.btn_removeAds},
        {"heroes", [&ui](bool on) { ui.NotifilecationHero(on); }, ui.noti_Heros, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this check a missing dot would pass the "off" step, since dotShown gives false
        // for it.
        ASSERT_TRUE(c.dot);
        // Ends on true so that every dot is on when the reset below has to hide it. The middle
        // step shows that a switch also turns its dot off.
        for (bool on : {true, false, true}) {
            c.set(on);
            EXPECT_EQ(dotShown(c.dot), on);
            if (c.button) {
                EXPECT_EQ(clickable(c.button), on);
            }
        }
    }
    EXPECT_TRUE(Utils::GetBool(NotifilecationUI::kHeroKey, false)) << "the heroes dot is stored";
    // The reset hides the dots, then shows the gift and the remove-ads ones again, because a new
    // player has neither claimed the gift nor bought the removal.
    ui.InitNotifilecation();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool staysOn = c.button.get() != nullptr;  // gift and remove-ads show again
        EXPECT_EQ(dotShown(c.dot), staysOn);
    }
    EXPECT_TRUE(Utils::GetBool(NotifilecationUI::kHeroKey, false)) << "hiding it on reset stores nothing";
}

TEST_F(HomeBadges, TakenAdRemovalAndAClaimedGiftShowNoDotAndNoButtonFromTheFirstFrame) {
    // Both values must be stored before the boot, since the test is about the first state of the
    // home screen and not about a later update.
    Utils::SetDataBool(RootManager::kPackTakenKey, true, "removeads");
    Utils::SetDataBool(HomeMenu::kGiftKey, true);
    bootHome();
    NotifilecationUI& ui = badges();
    EXPECT_FALSE(dotShown(ui.noti_RemoveAds));
    EXPECT_FALSE(clickable(ui.btn_removeAds));
    // Checks the screen as well as the flags, so the button has to be gone and not just disabled.
    EXPECT_FALSE(plat::ui::isShown("HomeCanvas/btn_removeads"));
    EXPECT_FALSE(dotShown(ui.noti_Gift));
    EXPECT_FALSE(clickable(ui.btn_Gift));
}

TEST_F(HomeBadges, TheHeroesDotSurvivesARestartUntilTheHeroesButtonIsTapped) {
    Utils::SetBool(NotifilecationUI::kHeroKey, true);  // a hero came with a pack
    bootHome();
    EXPECT_TRUE(badges().isHeroShown());
    // A restart keeps the stored key, which is the only thing that carries the dot over.
    restartGame();
    bootHome();
    EXPECT_TRUE(badges().isHeroShown());
    // The second press runs only if the first one failed, to print its reason. Tapping clears the
    // stored dot, and the next restart proves it.
    ASSERT_TRUE(plat::ui::press("HomeCanvas/btn_heros")) << plat::ui::press("HomeCanvas/btn_heros");
    EXPECT_FALSE(badges().isHeroShown());
    restartGame();
    bootHome();
    EXPECT_FALSE(badges().isHeroShown());
}

TEST_F(HomeBadges, TheStartRunsTheRedDotCheckAfterItsOwnSwitches) {
    // Nothing claimable in the shop, so only the check's own rules decide.
    Utils::SetInt("KEY_GRAVENDOR_CLAIM_COIN", 1);
    Utils::SetInt("KEY_GRAVENDOR_CLAIM_GEMS", 1);
    Utils::SetDataInt("KEY_GRAVENDOR_TABFREE_CLAIM_GEMS001", 3);
    for (const char* deal : {"KEY_GRAVENDOR_TABFREE_CLAIM_DAILY001_1", "KEY_GRAVENDOR_TABFREE_CLAIM_DAILY001_2",
                             "KEY_GRAVENDOR_TABFREE_CLAIM_DAILY001_3"})
        Utils::SetDataBool(deal, true);
    // A counter of 100 is enough to reach this quest, and with no claim stored the quest dot must
    // come on.
    Utils::SetDataInt(RootManager::kQuestCounterKey, 100, "QUEST_SPEND_SOME");
    bootHome();
    EXPECT_TRUE(badges().isQuestShown()) << "a daily quest reached and not claimed";
    EXPECT_FALSE(badges().isShopShown());
    EXPECT_TRUE(badges().isGiftShown());
    EXPECT_TRUE(badges().isRemoveAdsShown());

    Utils::DeleteKey("KEY_GRAVENDOR_CLAIM_GEMS");  // the free gems are claimable again
    // The dots are worked out at the start of the home scene, so a deleted key shows only after a
    // reload.
    reloadHome();
    EXPECT_TRUE(badges().isShopShown());
}

// --- Pack offers -------------------------------------------------------------------------

class HomePacks : public HomeFixture {
protected:
    // Joins the active offers with commas in the order of packOffers, for example
    // "convenit_pack,steelman_pack", so the expected texts depend on that order.
    static std::string shownOffers() {
        std::string shown;
        for (const HomeMenu::PackOffer& offer : home()->packOffers)
            if (offer.cell && offer.cell->activeSelf())
                shown += (shown.empty() ? "" : ",") + LocalPriceInapp::child(offer.pack);
        return shown;
    }
};

TEST_F(HomePacks, EachOfferFollowsItsPackAndTheAllHeroesPackLeavesOnlyTheGeneralOffers) {
    bootHome();
    EXPECT_EQ(shownOffers(), "megaheros_pack,convenit_pack,spooder_pack,steelman_pack");
    // A pack drops out either when it is hidden or when it is taken; one of each is stored here.
    Utils::SetDataBool(RootManager::kPackHiddenKey, true, "spooder_pack");
    Utils::SetDataBool(RootManager::kPackTakenKey, true, "steelman_pack");
    // The home canvas coming back after a dialog brings the offers up to date.
    home()->homeCanvas->gameObject().setActive(false);
    home()->homeCanvas->gameObject().setActive(true);
    EXPECT_EQ(shownOffers(), "megaheros_pack,convenit_pack");
    Utils::SetDataBool(RootManager::kPackTakenKey, true, "megaheros_pack");
    // Refreshes the offers directly, without switching the canvas off and on.
    home()->LoadPackage();
    EXPECT_EQ(shownOffers(), "convenit_pack");
}

TEST_F(HomePacks, WithoutAnAllHeroesCellTheOffersStillFollowTheirPacks) {
    bootHome();
    // Removes the all-heroes entry from the list, so the other offers have to be updated without
    // it.
    std::erase_if(home()->packOffers, [](const HomeMenu::PackOffer& o) { return o.pack == Pack::Megaheros_pack; });
    Utils::SetDataBool(RootManager::kPackTakenKey, true, "spooder_pack");
    home()->LoadPackage();
    EXPECT_EQ(shownOffers(), "convenit_pack,steelman_pack") << "a pack already taken is not offered again";
}

// --- The shop jump -----------------------------------------------------------------------

TEST_F(HomeBadges, TheShopJumpLooksAtTheShopItselfNotAtTheLastTabRemembered) {
    bootHome();
    ShopManager* made = ShopManager::Instance();  // the dialog manager's own copy
    ASSERT_NE(made, nullptr);
    ShopManager& shop = *made;
    // Starts from a closed shop, so the first jump has to open it.
    shop.Close();
    settle();

    top().ShopTo(2);
    settle();
    EXPECT_TRUE(shop.gameObject().activeSelf());
    EXPECT_EQ(shop.currentTab, 2);
    // Changes the tab in the shop without telling the top menu, which still remembers 2. A jump
    // that compared only with its memory would do nothing and leave tab 0.
    shop.setTab(0);  // the player picked another tab inside the shop
    top().ShopTo(2);
    EXPECT_EQ(shop.currentTab, 2) << "the remembered tab was stale";
    shop.OnBackPressed();  // closed by its own button, not by the top bar
    settle();
    // The last jump proves something only if the shop is closed by now, though the remembered tab
    // is still 2.
    ASSERT_FALSE(shop.gameObject().activeSelf());
    top().ShopTo(2);
    settle();
    EXPECT_TRUE(shop.gameObject().activeSelf()) << "the gem button opens the closed shop again";
}

}  // namespace
