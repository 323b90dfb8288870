// The shop: tabs and badges, the free claims' cooldowns on a set clock, the free tab and the
// daily deals across a midnight.
#include <gtest/gtest.h>

#include <string>

#include "../menus/home_fixture.h"
#include "core/DataUtils.h"
#include "core/IndexInformation.h"
#include "core/MessengeDialog.h"
#include "core/QuestEmpty.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "platform/app/Clock.h"
#include "platform/app/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/loc/Localization.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/HtmlColor.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "rewards/CustomItem.h"
#include "rewards/FreeBDEmpty.h"
#include "rewards/FreeShopEmty.h"
#include "rewards/ResutlsDialog.h"
#include "rewards/ShopManager.h"
#include "rewards/TabShopButton.h"

namespace {
// Drives the live shop singleton in a booted home scene. Tests call its claim methods directly,
// then read labels, badges and stored keys, so no video or touch has to be simulated for a claim.
class Shop : public gametest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        // The clock is set before the boot, so whatever the boot reads from it agrees with the
        // tests. Noon leaves room for a two-hour cooldown to run out on the same date.
        plat::Clock::setFixed(plat::DateTime(2026, 3, 10, 12, 0, 0));
        bootHome();
        root().isTestAds = true;
        shop = ShopManager::Instance();
        ASSERT_NE(shop, nullptr);
    }
    void TearDown() override {
        // The clock setting is static and outlives the fixture; left fixed, it would freeze time
        // for whichever test runs next.
        plat::Clock::useSystem();
        HomeFixture::TearDown();
    }
    void open() {
        shop->Show();
        settle();
    }
    // Some state, such as the sale hero and the counted cells, is worked out when the shop is
    // shown, so tests reopen it after changing the clock or the store. The 30 settles come between
    // closing and showing again.
    void reopen() {
        shop->OnBackPressed();
        settle(30);
        open();
    }
    // A missing label and an inactive one both read "<hidden>", so one string comparison covers
    // the text and the visibility.
    std::string coinCountdown() const {
        plat::ui::Text* t = shop->txt_countDownCoin.get();
        return t && t->gameObject().activeSelf() ? t->text() : "<hidden>";
    }
    // Looks at the object's own flag, not its parents', so a badge or page can be checked whatever
    // lies above it. A null reference counts as not shown.
    static bool shown(const plat::Ref<plat::GameObject>& o) { return o.get() && o->activeSelf(); }
    static bool open(const plat::Ref<plat::ui::Button>& b) { return b.get() && b->interactable(); }
    // Runs the claim button's handler if the popup exists, even when it is not up. A test that
    // calls this after a refused claim therefore also proves that the handler pays nothing then.
    void closePopup() {
        if (ResutlsDialog* p = ResutlsDialog::Instance(); p && p->btn_claim.get()) p->btn_claim->onClick.emit();
        settle(30);
    }
    ShopManager* shop = nullptr;
};

TEST_F(Shop, TabsShowOnePageAndTheBadgesFollowTheClaims) {
    open();
    // Tab 7 has no page: i runs from 0 to 3 and never equals it, so the check asks for four hidden
    // pages.
    for (int tab : {0, 1, 2, 3, 7}) {
        SCOPED_TRACE(tab);
        shop->setTab(tab);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(shown(shop->cont_Tab[static_cast<size_t>(i)]), i == tab);
    }
    // Three badges stand for four tabs because the package tab has no dot of its own.
    ASSERT_EQ(shop->notifileShop.size(), 3u);
    shop->CheckedNotifilecation();
    EXPECT_TRUE(shown(shop->notifileShop[0]) && shown(shop->notifileShop[1]) && shown(shop->notifileShop[2]));
    shop->ClaimCoin();
    closePopup();
    shop->ClaimGems();
    closePopup();
    // The used-up state is written straight to the store: three free claims and deals 1 and 3
    // taken, deal 2 left open. The badges change at the CheckedNotifilecation call that follows,
    // which reads these keys.
    Utils::SetDataInt(ShopManager::kTabFreeCountKey, 3);
    Utils::SetDataBool(std::string(ShopManager::kDealKey) + "1", true);
    Utils::SetDataBool(std::string(ShopManager::kDealKey) + "3", true);
    shop->CheckedNotifilecation();
    EXPECT_FALSE(shown(shop->notifileShop[0]));
    EXPECT_FALSE(shown(shop->notifileShop[1]));
    EXPECT_FALSE(shown(shop->notifileShop[2])) << "deal 2 open does not light the free tab";
    // With the count at 2 one free claim is left, and that alone lights the badge again although
    // deals 1 and 3 stay taken.
    Utils::SetDataInt(ShopManager::kTabFreeCountKey, 2);
    shop->CheckedNotifilecation();
    EXPECT_TRUE(shown(shop->notifileShop[2]));
}

TEST_F(Shop, TheFreeCoinsCoolDownForTwoHoursByTheClock) {
    open();
    // The payout is measured as a difference, so the test does not depend on the balance the boot
    // leaves.
    const int before = DataUtils::Coin;
    shop->ClaimCoin();
    settle();
    EXPECT_EQ(coinCountdown(), "1:59:59");
    closePopup();
    EXPECT_EQ(DataUtils::Coin - before, ShopManager::kFreeCoins);
    shop->ClaimCoin();  // cooling down: nothing
    EXPECT_FALSE(ResutlsDialog::Instance()->gameObject().activeSelf());

    // Exactly one hour passes, so the label drops from 1:59:59 to 0:59:59; both readings sit one
    // second under the whole hour.
    plat::Clock::advance(3600);
    reopen();
    EXPECT_EQ(coinCountdown(), "0:59:59");
    plat::Clock::advance(3600);
    // There is no reopen here: the open shop has to notice the end by itself, hide the countdown,
    // remove the claim key and bring the button back.
    settle();
    EXPECT_EQ(coinCountdown(), "<hidden>");
    EXPECT_FALSE(Utils::isHashkey(ShopManager::kClaimCoinKey));
    EXPECT_TRUE(shop->btn_clamCoin->gameObject().activeSelf());

    // A clock set back a day never stretches a cooldown past its two hours.
    shop->ClaimGems();
    closePopup();
    // The gems were claimed at 14:00 and the clock goes back to 14:00 the day before. A plain
    // subtraction would leave 86400 + 7200 = 93600 seconds; the result must stay above 0 and
    // within the cooldown.
    plat::Clock::advance(-86400);
    settle();
    EXPECT_LE(ShopManager::cooldownLeft(true), ShopManager::kCooldownSeconds);
    EXPECT_GT(ShopManager::cooldownLeft(true), 0);
}

TEST_F(Shop, TheFreeTabGivesThreeVideosADayAndResetsAtMidnight) {
    // Replaces the fixture's noon before the shop opens, so the claims below fall ten seconds
    // before midnight.
    plat::Clock::setFixed(plat::DateTime(2026, 3, 10, 23, 59, 50));
    open();
    shop->setTab(ShopManager::TAB_FREE);
    // What the popup must offer; -1 stands for a currency that is not part of the reward.
    struct Claim {
        int coin, gem;
    };
    // The same call pays by how many claims came before it: 350 coins, then 500 coins, then 10
    // gems. The order of the rows is therefore part of the check.
    for (Claim c : {Claim{350, -1}, Claim{500, -1}, Claim{-1, 10}}) {
        shop->ClaimFreeTab();
        settle();
        EXPECT_EQ(ResutlsDialog::Instance()->coinUn, c.coin);
        EXPECT_EQ(ResutlsDialog::Instance()->gemsUn, c.gem);
        closePopup();
    }
    EXPECT_EQ(Utils::GetDataInt(ShopManager::kTabFreeCountKey, 0), 3);
    for (auto& b : shop->_freeItem) EXPECT_FALSE(b->isOpen());
    shop->ClaimFreeTab();  // the fourth is refused before any video
    settle();
    EXPECT_FALSE(ResutlsDialog::Instance()->gameObject().activeSelf());
    EXPECT_EQ(Utils::GetDataInt(ShopManager::kTabFreeCountKey, 0), 3);

    // Exactly the price of deal 3, so the balance ends at 0.
    DataUtils::Coin = 1000;
    shop->ClaimDailyDeals(3);
    closePopup();
    EXPECT_EQ(DataUtils::Coin, 0);
    shop->ClaimDailyDeals(2);
    // Deal 2 goes through only if the cell has a hero to give. The outcome is kept rather than
    // assumed, and compared again after midnight.
    const bool dealTwo = Utils::isHashkeyData(std::string(ShopManager::kDealKey) + "2");
    EXPECT_EQ(dealTwo, shop->saleCell()->GetCharacterState() != CharacterState::None);
    settle(30);

    // The countdown reaches midnight, waits for it, and starts the new day once.
    plat::ui::Text* day = shop->txt_countDownTabFree.get();
    ASSERT_NE(day, nullptr);
    // Three clock positions pin the turn of the day: 23:59:59 shows 0:00:01, 0:00:00 shows 0:00:00
    // with the count still 3, and 0:00:01 shows 23:59:59 with the count back at 0.
    plat::Clock::setFixed(plat::DateTime(2026, 3, 10, 23, 59, 59));
    settle();
    EXPECT_NE(day->text().find("0:00:01"), std::string::npos) << day->text();
    plat::Clock::setFixed(plat::DateTime(2026, 3, 11, 0, 0, 0));
    settle();
    EXPECT_NE(day->text().find("0:00:00"), std::string::npos) << day->text();
    EXPECT_EQ(Utils::GetDataInt(ShopManager::kTabFreeCountKey, 0), 3) << "the day ends two seconds after 23:59:59";
    plat::Clock::setFixed(plat::DateTime(2026, 3, 11, 0, 0, 1));
    settle();
    EXPECT_NE(day->text().find("23:59:59"), std::string::npos) << day->text();
    EXPECT_EQ(Utils::GetDataInt(ShopManager::kTabFreeCountKey, 0), 0);
    // The new day clears deal 3 but leaves deal 2 as it was, so the two deals cannot share one
    // reset.
    EXPECT_FALSE(Utils::isHashkeyData(std::string(ShopManager::kDealKey) + "3"));
    EXPECT_EQ(Utils::isHashkeyData(std::string(ShopManager::kDealKey) + "2"), dealTwo) << "deal 2 is never reset";
    EXPECT_TRUE(shop->_freeItem[0]->isOpen());
}

TEST_F(Shop, TheSaleHeroIsOneNotOwnedAndDealTwoIsSpentOnlyOnAGrant) {
    FreeShopEmty& sale = *shop->saleCell();
    // Leaves just the last hero locked. Writing i + 1 < size() avoids size() - 1, which would wrap
    // round on an empty unsigned size; back() below still needs at least one entry.
    for (size_t i = 0; i + 1 < sale._listBuy0_99.size(); ++i) root().UnlockedCharacter(sale._listBuy0_99[i]);
    const CharacterState last = sale._listBuy0_99.back();
    open();
    EXPECT_EQ(sale.GetCharacterState(), last) << "the rotation skips owned heroes";
    root().UnlockedCharacter(last);
    // With the last hero owned too, the rotation finds nobody, so the grant has nothing to hand
    // over and must not mark the deal as taken.
    shop->RotateSaleHero();
    shop->GrantSaleHero();
    EXPECT_FALSE(Utils::isHashkeyData(std::string(ShopManager::kDealKey) + "2"))
        << "no hero handed over, so the deal stays";
}

TEST_F(Shop, DealThreeIsAPurchaseItsGemsArePaidWithItsPriceHoweverThePopupCloses) {
    struct Case {
        const char* how;
        int coins;
        bool byBack;  // the popup is closed with the back key instead of its claim button
        bool bought;
    };
    // The price is 1000, so 1000 and 999 are the two sides of the limit. The second row repeats
    // the purchase with the other way of closing the popup.
    const Case cases[] = {
        {"taken", 1000, false, true}, {"closed by back", 1000, true, true}, {"999 coins", 999, false, false}};
    const std::string spent = questTypeName(QuestEmpty::TYPE_QUEST::ACHI_SPEND_10000GOLD);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Deal 3 is made available again for each row; without this the second purchase would be
        // refused as already taken.
        Utils::DeleteKeyData(std::string(ShopManager::kDealKey) + "3");
        DataUtils::Coin = c.coins;
        // The balance is saved as well as set, so the stored wallet agrees with the one in memory
        // before the purchase.
        DataUtils::SaveCoinAll();
        const int gems = DataUtils::Gem;
        const int counted = Utils::GetDataInt(RootManager::kQuestCounterKey, 0, spent);
        open();
        shop->setTab(ShopManager::TAB_FREE);
        shop->ClaimDailyDeals(3);
        settle();
        ResutlsDialog* popup = ResutlsDialog::Instance();
        EXPECT_EQ(popup->gameObject().activeSelf(), c.bought);
        // Read from the store while the popup is still up: the gems are already saved, so they do
        // not hang on how the popup closes.
        EXPECT_EQ(Utils::GetInt("key_gem", -1), gems + (c.bought ? 10 : 0)) << "paid with its price";
        if (c.byBack) {
            plat::ui::BackKey::press();
            settle(30);
        } else {
            closePopup();
        }
        settle(30);
        EXPECT_EQ(DataUtils::Coin, c.bought ? c.coins - 1000 : c.coins);
        // Closing the popup must not pay again: a bought row ends at 10 gems more, not 20.
        EXPECT_EQ(DataUtils::Gem, gems + (c.bought ? 10 : 0)) << "once";
        EXPECT_EQ(Utils::GetInt("key_gem", -1), gems + (c.bought ? 10 : 0));
        EXPECT_EQ(Utils::isHashkeyData(std::string(ShopManager::kDealKey) + "3"), c.bought);
        EXPECT_EQ(Utils::GetDataInt(RootManager::kQuestCounterKey, 0, spent), counted + (c.bought ? 1000 : 0));
        if (!c.bought) {
            EXPECT_EQ(shop->currentTab, ShopManager::TAB_COIN) << "too few coins: the coin tab";
        }
        reopen();
    }
}

}  // namespace

namespace {

TEST_F(Shop, TabButtonsTakeTheSelectedLookOneAtATimeByTheirSpritesOrTheirMaterialAndTitle) {
    open();
    ASSERT_EQ(shop->Tab_button.size(), 4u);
    shop->setTab(ShopManager::TAB_GEM);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        TabShopButton& tab = *shop->Tab_button[static_cast<size_t>(i)];
        EXPECT_EQ(tab.img->sprite(), i == ShopManager::TAB_GEM ? "tab_selected" : "tab_unselected");
        EXPECT_EQ(tab.GetButton(), tab.gameObject().getComponent<plat::ui::Button>());
    }
    // The look by material and title colour.
    TabShopButton& coins = *shop->Tab_button[ShopManager::TAB_COIN];
    // With isSprite off, the same two calls change the material and the title colour instead of
    // the sprite. Unselected comes first so that selecting has something to undo.
    coins.isSprite = false;
    coins.TabUnSelected();
    EXPECT_EQ(coins.img->material(), root().material);
    EXPECT_EQ(coins.txt_title->color(), plat::ui::HtmlColor::parse("#757575").value());
    coins.TabSelected();
    EXPECT_EQ(coins.img->material(), "");
    EXPECT_EQ(coins.txt_title->color(), plat::ui::HtmlColor::parse("#FFFFFF").value());
    // The red dot is the tab's own, and the shop's badge list holds the three dots.
    coins.SetNotfiletion(true);
    EXPECT_TRUE(shown(shop->notifileShop[0]));
    coins.SetNotfiletion(false);
    EXPECT_FALSE(shown(shop->notifileShop[0]));
    EXPECT_EQ(shop->Tab_button[ShopManager::TAB_PACKAGE]->notifition.get(), nullptr);
}

TEST_F(Shop, ClaimButtonsLockGreyAndSayWhetherTheyWereTakenAndDealThreesStatusLineFollowsIt) {
    open();
    CustomItem& first = *shop->_freeItem[0];
    CustomItem& second = *shop->_freeItem[1];
    EXPECT_TRUE(first.isOpen());
    EXPECT_EQ(first.btn_cliam->material(), "");
    EXPECT_EQ(first.tzClaim->term(), "CLAIM");
    EXPECT_FALSE(second.isOpen()) << "claim 2 waits for claim 1";
    EXPECT_EQ(second.btn_cliam->material(), root().material);
    EXPECT_EQ(second.tzClaim->term(), "CLAIM");
    // One claim moves both buttons: the first turns to claimed and the second, which waited for
    // it, opens.
    shop->ClaimFreeTab();
    closePopup();
    EXPECT_FALSE(first.isOpen());
    EXPECT_EQ(first.tzClaim->term(), "TITLECLAIMED");
    EXPECT_TRUE(second.isOpen());
    EXPECT_EQ(second.btn_cliam->material(), "");

    // The arrays count from 0, so index 2 is deal 3. Its status line shows the price with an icon
    // until the deal is taken, then the claimed text without one.
    FreeBDEmpty& status = *shop->freeShopItem[2]->freeDBEmpty;
    EXPECT_EQ(status.txt_status->text(), "1000");
    EXPECT_TRUE(status.iconShown());
    DataUtils::Coin = 1000;
    shop->ClaimDailyDeals(3);
    closePopup();
    EXPECT_EQ(status.txt_status->text(), plat::Localization::translate("TITLECLAIMED"));
    EXPECT_FALSE(status.iconShown());
    EXPECT_FALSE(shop->_freeDaily[2]->isOpen());
    EXPECT_EQ(shop->_freeDaily[2]->tzClaim->term(), "TITLECLAIMED");
}

TEST_F(Shop, TooFewCoinsForDealThreeShowTheCoinTabAndTheNotEnoughCoinsMessage) {
    open();
    shop->setTab(ShopManager::TAB_FREE);
    // One coin under the price. The refusal must move the player from the free tab to the coin tab
    // and leave both the balance and the deal's key untouched.
    DataUtils::Coin = 999;
    shop->ClaimDailyDeals(3);
    settle();
    EXPECT_EQ(shop->currentTab, ShopManager::TAB_COIN);
    EXPECT_TRUE(shown(shop->cont_Tab[ShopManager::TAB_COIN]));
    MessengeDialog* box = MessengeDialog::Instance();
    ASSERT_TRUE(box->gameObject().activeSelf());
    EXPECT_EQ(plat::ui::shownText("Confim/txt_infor").value_or(""), plat::Localization::translate("NOTCOIN"));
    EXPECT_FALSE(ResutlsDialog::Instance()->gameObject().activeSelf());
    EXPECT_EQ(DataUtils::Coin, 999) << "nothing spent";
    EXPECT_FALSE(Utils::isHashkeyData(std::string(ShopManager::kDealKey) + "3"));
}

// The sale hero's rotation, on days of the month and with heroes owned.
TEST_F(Shop, TheSaleHeroMovesOnANewDayOfTheMonthToTheNextHeroNotOwned) {
    FreeShopEmty& sale = *shop->saleCell();
    const std::vector<CharacterState> list = {CharacterState::CapAmericaForm1, CharacterState::ThorForm1,
                                              CharacterState::IronManForm2, CharacterState::HulkForm2};
    // The indexes expected below hold only while none of the four is owned, so this is checked
    // before the rotation runs.
    for (CharacterState s : list) ASSERT_NE(root().GetIndexInformation(s)->unlockType, UnlockType::None);
    // The list has to be replaced before the shop opens, because opening runs the rotation.
    sale._listBuy0_99 = list;
    // Reads -1 while no index is stored, which tells "nothing yet" from index 0.
    auto index = [] { return Utils::GetDataInt(ShopManager::KEY_INDEX, -1, "SHOP"); };
    open();  // the 10th, nothing stored: index 0 advanced by one
    EXPECT_EQ(index(), 1);
    EXPECT_EQ(sale.GetCharacterState(), list[1]);
    EXPECT_FALSE(sale.isLockedFree());
    reopen();  // the same day: the first sale hero not owned
    EXPECT_EQ(index(), 0);
    // The 11th differs from the stored 10th, so the index advances from 0 to 1.
    plat::Clock::setFixed(plat::DateTime(2026, 3, 11, 9, 0, 0));
    reopen();
    EXPECT_EQ(index(), 1);
    // Just the day number is compared: 11 April looks like 11 March, so the index goes back to the
    // first hero not owned instead of advancing.
    plat::Clock::setFixed(plat::DateTime(2026, 4, 11, 9, 0, 0));  // the same day of the next month
    reopen();
    EXPECT_EQ(index(), 0) << "no new day of the month: the first hero not owned";
    for (CharacterState s : list) root().UnlockedCharacter(s);
    // The 12th is a new day, but no hero is left to move to. The cell locks, deal 2's button
    // closes and the stored index stays 0.
    plat::Clock::setFixed(plat::DateTime(2026, 4, 12, 9, 0, 0));
    reopen();
    EXPECT_TRUE(sale.isLockedFree()) << "every sale hero owned: the cell is disabled";
    EXPECT_FALSE(shop->_freeDaily[1]->isOpen());
    EXPECT_EQ(index(), 0) << "nothing stored";
}

TEST_F(Shop, TheFreeTabsCountedCellsAreEnabledByTheStoredCount) {
    ASSERT_EQ(shop->freeShopEmties.size(), 1u);
    open();
    EXPECT_FALSE(shop->freeShopEmties[0]->isLockedFree()) << "one cell by default";
    // A stored count of 0 takes effect at the next opening and locks the counted cell, while the
    // daily deals' cells stay enabled.
    Utils::SetDataInt(ShopManager::kFreeCellsKey, 0, "FREE01");
    reopen();
    EXPECT_TRUE(shop->freeShopEmties[0]->isLockedFree());
    for (auto& cell : shop->freeShopItem) EXPECT_FALSE(cell->isLockedFree());
}

}  // namespace
