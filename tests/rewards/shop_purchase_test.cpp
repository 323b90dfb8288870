// The shop's cells with the store's prices and the bundles' bonuses, in the player's language,
// and the purchase road: a cell's Take opens the store's sheet with the pack's name and price,
// and only a bought pack is granted; Cancel and a failed payment grant nothing.
#include <gtest/gtest.h>

#include <string>

#include "../menus/home_fixture.h"
#include "core/LocalPriceInapp.h"
#include "core/MessengeDialog.h"
#include "core/Utils.h"
#include "platform/app/Application.h"
#include "platform/loc/Localization.h"
#include "platform/ui/UiQuery.h"
#include "rewards/PackGrants.h"
#include "rewards/ShopManager.h"

namespace {

// Path of one coin cell, used as a prefix: tests append a child name such as "/txt_price" or
// "/btn_take" to it.
constexpr const char* kBunch = "ShopManager/Panel/page1/cell_bunch_of_coins";

// Opens the shop on the coin page and works through paths on the screen, so a purchase passes
// through the same presses a player makes.
class ShopPurchase : public gametest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        bootHome();
        shop = ShopManager::Instance();
        ASSERT_NE(shop, nullptr);
        shop->Show();
        shop->setTab(ShopManager::TAB_COIN);
        settle(30);
    }
    void TearDown() override {
        // Reachability is a static setting. Restoring it here covers the failed-payment test even
        // when one of its assertions ends it early.
        plat::Application::setInternetReachability(plat::NetworkReachability::ViaLocalArea);
        HomeFixture::TearDown();
    }
    static std::string shown(const std::string& path) { return plat::ui::shownText(path).value_or("<none>"); }
    // The bundle was granted: its first-time double is used up.
    static bool granted() { return ShopManager::isFirtsGemCoin(); }

    ShopManager* shop = nullptr;
};

TEST_F(ShopPurchase, CellsShowTheStoresPriceTheBonusAndTheNameInTheLanguage) {
    EXPECT_EQ(LocalPriceInapp::price(LocalPriceInapp::KEY_INAPP::bunch_of_coins), "$2.99");
    EXPECT_NE(shown(std::string(kBunch) + "/txt_price").find("$2.99"), std::string::npos);
    EXPECT_EQ(shown(std::string(kBunch) + "/txt_amount"), "80000");
    EXPECT_EQ(shown(std::string(kBunch) + "/txt_bonus"), "+8000 bonus");
    EXPECT_EQ(shown(std::string(kBunch) + "/txt_name"), "Bunch of coins");
    EXPECT_NE(shown("ShopManager/Panel/page0/rectViewPackage/pack_daeful_pack/txt_price").find("$"), std::string::npos);
    // The language changes while the shop is open, so the labels have to follow without the shop
    // being shown again.
    plat::Localization::setCurrentLanguage("Vietnamese");
    settle();
    EXPECT_EQ(shown(std::string(kBunch) + "/txt_bonus"), "+8000 thưởng");
    EXPECT_EQ(shown(std::string(kBunch) + "/txt_name"), "Túi xu nhỏ");
    shop->setTab(ShopManager::TAB_PACKAGE);
    settle();
    EXPECT_EQ(shown("ShopManager/Panel/page0/rectViewPackage/pack_megaheros_pack/txt_name"), "Tất cả");
    // The language is static as well and would carry over into later tests.
    plat::Localization::setCurrentLanguage("English");
}

TEST_F(ShopPurchase, TakeOpensTheSheetAndOnlyBuyGrants) {
    ASSERT_TRUE(plat::ui::press(std::string(kBunch) + "/btn_take"));
    settle(5);
    EXPECT_TRUE(plat::ui::isShown("PurchaseSheet"));
    EXPECT_EQ(shown("PurchaseSheet/Panel/txt_title"), "Bunch of coins");
    EXPECT_EQ(shown("PurchaseSheet/Panel/txt_price"), "$2.99");
    EXPECT_EQ(shown("PurchaseSheet/Panel/btn_buy/txt"), "Buy");
    // Doubles as a check of the start: granted() reads the first-time bonus, so it tells something
    // only if that bonus was unused before.
    EXPECT_FALSE(granted()) << "granted before the store answered";
    // The sheet takes every touch: the shop under it cannot be pressed.
    EXPECT_FALSE(plat::ui::press(std::string(kBunch) + "/btn_take"));

    // Cancel comes first, so the same cell has to open the sheet a second time after a purchase
    // was given up.
    ASSERT_TRUE(plat::ui::press("PurchaseSheet/Panel/btn_cancel"));
    settle(5);
    EXPECT_FALSE(plat::ui::isShown("PurchaseSheet"));
    EXPECT_FALSE(granted()) << "a cancelled purchase was granted";

    ASSERT_TRUE(plat::ui::press(std::string(kBunch) + "/btn_take"));
    settle(5);
    ASSERT_TRUE(plat::ui::press("PurchaseSheet/Panel/btn_buy"));
    // Three settles fall before the store's answer and the 40 below reach past it, which separates
    // pressing Buy from being paid.
    settle(3);
    EXPECT_FALSE(granted()) << "granted before the store confirmed the payment";
    settle(40);
    EXPECT_TRUE(granted());
    EXPECT_FALSE(plat::ui::isShown("PurchaseSheet"));
}

TEST_F(ShopPurchase, AFailedPaymentSaysSoAndGrantsNothing) {
    // The network is cut before the sheet opens, so Buy runs into a payment that cannot succeed.
    plat::Application::setInternetReachability(plat::NetworkReachability::NotReachable);
    ASSERT_TRUE(plat::ui::press(std::string(kBunch) + "/btn_take"));
    settle(5);
    ASSERT_TRUE(plat::ui::press("PurchaseSheet/Panel/btn_buy"));
    // Longer than the 3 + 40 settles a good payment gets above, so a late grant would still be
    // caught.
    settle(45);
    EXPECT_FALSE(granted());
    MessengeDialog* box = MessengeDialog::Instance();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->gameObject().activeInHierarchy());
    EXPECT_NE(shown("MessengeDialog").find("did not go through"), std::string::npos) << shown("MessengeDialog");
}

}  // namespace
