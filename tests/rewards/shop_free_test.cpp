// The shop: tabs and badges, the free claims' cooldowns on a set clock, the free tab and the
// daily deals across a midnight.
#include <gtest/gtest.h>

#include <string>

#include "../menus/home_fixture.h"
#include "core/DataUtils.h"
#include "core/IndexInformation.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "platform/app/Clock.h"
#include "platform/app/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/QuestEmpty.h"
#include "rewards/ResutlsDialog.h"
#include "rewards/ShopManager.h"

namespace {
class Shop : public gametest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        plat::Clock::setFixed(plat::DateTime(2026, 3, 10, 12, 0, 0));
        bootHome();
        root().isTestAds = true;
        shop = ShopManager::Instance();
        ASSERT_NE(shop, nullptr);
    }
    void TearDown() override {
        plat::Clock::useSystem();
        HomeFixture::TearDown();
    }
    void open() {
        shop->Show();
        settle();
    }
    void reopen() {
        shop->OnBackPressed();
        settle(30);
        open();
    }
    std::string coinCountdown() const {
        plat::ui::Text* t = shop->txt_countDownCoin.get();
        return t && t->gameObject().activeSelf() ? t->text() : "<hidden>";
    }
    static bool shown(const plat::Ref<plat::GameObject>& o) { return o.get() && o->activeSelf(); }
    static bool open(const plat::Ref<plat::ui::Button>& b) { return b.get() && b->interactable(); }
    void closePopup() {
        if (ResutlsDialog* p = ResutlsDialog::Instance(); p && p->btn_claim.get()) p->btn_claim->onClick.emit();
        settle(30);
    }
    ShopManager* shop = nullptr;
};

TEST_F(Shop, TabsShowOnePageAndTheBadgesFollowTheClaims) {
    open();
    for (int tab : {0, 1, 2, 3, 7}) {
        SCOPED_TRACE(tab);
        shop->setTab(tab);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(shown(shop->cont_Tab[static_cast<size_t>(i)]), i == tab);
    }
    ASSERT_EQ(shop->notifileShop.size(), 3u);
    shop->CheckedNotifilecation();
    EXPECT_TRUE(shown(shop->notifileShop[0]) && shown(shop->notifileShop[1]) && shown(shop->notifileShop[2]));
    shop->ClaimCoin();
    closePopup();
    shop->ClaimGems();
    closePopup();
    Utils::SetDataInt(ShopManager::kTabFreeCountKey, 3);
    Utils::SetDataBool(std::string(ShopManager::kDealKey) + "1", true);
    Utils::SetDataBool(std::string(ShopManager::kDealKey) + "3", true);
    shop->CheckedNotifilecation();
    EXPECT_FALSE(shown(shop->notifileShop[0]));
    EXPECT_FALSE(shown(shop->notifileShop[1]));
    EXPECT_FALSE(shown(shop->notifileShop[2])) << "deal 2 open does not light the free tab";
    Utils::SetDataInt(ShopManager::kTabFreeCountKey, 2);
    shop->CheckedNotifilecation();
    EXPECT_TRUE(shown(shop->notifileShop[2]));
}

TEST_F(Shop, TheFreeCoinsCoolDownForTwoHoursByTheClock) {
    open();
    const int before = DataUtils::Coin;
    shop->ClaimCoin();
    settle();
    EXPECT_EQ(coinCountdown(), "1:59:59");
    closePopup();
    EXPECT_EQ(DataUtils::Coin - before, ShopManager::kFreeCoins);
    shop->ClaimCoin();  // cooling down: nothing
    EXPECT_FALSE(ResutlsDialog::Instance()->gameObject().activeSelf());

    plat::Clock::advance(3600);
    reopen();
    EXPECT_EQ(coinCountdown(), "0:59:59");
    plat::Clock::advance(3600);
    settle();
    EXPECT_EQ(coinCountdown(), "<hidden>");
    EXPECT_FALSE(Utils::isHashkey(ShopManager::kClaimCoinKey));
    EXPECT_TRUE(shop->btn_clamCoin->gameObject().activeSelf());

    // A clock set back a day never stretches a cooldown past its two hours.
    shop->ClaimGems();
    closePopup();
    plat::Clock::advance(-86400);
    settle();
    EXPECT_LE(ShopManager::cooldownLeft(true), ShopManager::kCooldownSeconds);
    EXPECT_GT(ShopManager::cooldownLeft(true), 0);
}

TEST_F(Shop, TheFreeTabGivesThreeVideosADayAndResetsAtMidnight) {
    plat::Clock::setFixed(plat::DateTime(2026, 3, 10, 23, 59, 50));
    open();
    shop->setTab(ShopManager::TAB_FREE);
    struct Claim {
        int coin, gem;
    };
    for (Claim c : {Claim{350, -1}, Claim{500, -1}, Claim{-1, 10}}) {
        shop->ClaimFreeTab();
        settle();
        EXPECT_EQ(ResutlsDialog::Instance()->coinUn, c.coin);
        EXPECT_EQ(ResutlsDialog::Instance()->gemsUn, c.gem);
        closePopup();
    }
    EXPECT_EQ(Utils::GetDataInt(ShopManager::kTabFreeCountKey, 0), 3);
    for (auto& b : shop->_freeItem) EXPECT_FALSE(open(b));
    shop->ClaimFreeTab();  // the fourth is refused before any video
    settle();
    EXPECT_FALSE(ResutlsDialog::Instance()->gameObject().activeSelf());
    EXPECT_EQ(Utils::GetDataInt(ShopManager::kTabFreeCountKey, 0), 3);

    DataUtils::Coin = 1000;
    shop->ClaimDailyDeals(3);
    closePopup();
    EXPECT_EQ(DataUtils::Coin, 0);
    shop->ClaimDailyDeals(2);
    const bool dealTwo = Utils::isHashkeyData(std::string(ShopManager::kDealKey) + "2");
    EXPECT_EQ(dealTwo, shop->currentCharacter != CharacterState::None);
    settle(30);

    // The countdown reaches midnight, waits for it, and starts the new day once.
    plat::ui::Text* day = shop->txt_countDownTabFree.get();
    ASSERT_NE(day, nullptr);
    plat::Clock::setFixed(plat::DateTime(2026, 3, 10, 23, 59, 59));
    settle();
    EXPECT_NE(day->text().find("0:00:01"), std::string::npos) << day->text();
    plat::Clock::setFixed(plat::DateTime(2026, 3, 11, 0, 0, 1));
    settle();
    EXPECT_NE(day->text().find("23:59:59"), std::string::npos) << day->text();
    EXPECT_EQ(Utils::GetDataInt(ShopManager::kTabFreeCountKey, 0), 0);
    EXPECT_FALSE(Utils::isHashkeyData(std::string(ShopManager::kDealKey) + "3"));
    EXPECT_EQ(Utils::isHashkeyData(std::string(ShopManager::kDealKey) + "2"), dealTwo) << "deal 2 is never reset";
    EXPECT_TRUE(open(shop->_freeItem[0]));
}

TEST_F(Shop, TheSaleHeroIsOneNotOwnedAndDealTwoIsSpentOnlyOnAGrant) {
    for (size_t i = 0; i + 1 < shop->_listBuy0_99.size(); ++i) root().UnlockedCharacter(shop->_listBuy0_99[i]);
    const CharacterState last = shop->_listBuy0_99.back();
    open();
    EXPECT_EQ(shop->currentCharacter, last) << "the rotation skips owned heroes";
    root().UnlockedCharacter(last);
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
    const Case cases[] = {
        {"taken", 1000, false, true}, {"closed by back", 1000, true, true}, {"999 coins", 999, false, false}};
    const std::string spent = questTypeName(QuestEmpty::TYPE_QUEST::ACHI_SPEND_10000GOLD);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Utils::DeleteKeyData(std::string(ShopManager::kDealKey) + "3");
        DataUtils::Coin = c.coins;
        DataUtils::SaveCoinAll();
        const int gems = DataUtils::Gem;
        const int counted = Utils::GetDataInt(RootManager::kQuestCounterKey, 0, spent);
        open();
        shop->setTab(ShopManager::TAB_FREE);
        shop->ClaimDailyDeals(3);
        settle();
        ResutlsDialog* popup = ResutlsDialog::Instance();
        EXPECT_EQ(popup->gameObject().activeSelf(), c.bought);
        EXPECT_EQ(Utils::GetInt("key_gem", -1), gems + (c.bought ? 10 : 0)) << "paid with its price";
        if (c.byBack) {
            plat::ui::BackKey::press();
            settle(30);
        } else {
            closePopup();
        }
        settle(30);
        EXPECT_EQ(DataUtils::Coin, c.bought ? c.coins - 1000 : c.coins);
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
