#include <gtest/gtest.h>

#include "../menus/home_fixture.h"
#include "menus/HomeMenu.h"
#include "menus/TopMenu.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiQuery.h"
#include "services/MarketingOrder.h"

namespace {

class UiHideSwitch : public gametest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        bootHome();
        order = MarketingOrder::ofHome();
        ASSERT_NE(order, nullptr) << "the home scene has no interface switch";
    }
    // Every listed object active (or not) and every listed alpha at that value.
    void expectAll(bool active, float alpha) const {
        for (const auto& object : order->uiObjects) {
            ASSERT_TRUE(object);
            EXPECT_EQ(object->activeSelf(), active) << object->name();
        }
        for (const auto& group : order->canvasRenderers) {
            ASSERT_TRUE(group);
            EXPECT_EQ(group->alpha(), alpha) << group->gameObject().name();
        }
    }

    MarketingOrder* order = nullptr;
};

TEST_F(UiHideSwitch, TheFirstUseShowsTheHomeInterfaceAndTheSecondHidesIt) {
    // The home screen's buttons, its offers and the top bar are all switched.
    EXPECT_GE(order->uiObjects.size(), 8u);
    bool topBar = false;
    for (const auto& group : order->canvasRenderers) topBar |= group.get() == top().canvasGroup.get();
    EXPECT_TRUE(topBar) << "the top bar is not faded by the switch";
    EXPECT_FALSE(order->_isActiveUI);

    order->SetOnOff();
    settle();
    EXPECT_TRUE(order->_isActiveUI);
    expectAll(true, 1);
    EXPECT_TRUE(plat::ui::isShown("HomeCanvas/btn_start"));
    EXPECT_TRUE(top().isShown());

    order->SetOnOff();
    settle();
    EXPECT_FALSE(order->_isActiveUI);
    expectAll(false, 0);
    EXPECT_FALSE(plat::ui::isShown("HomeCanvas/btn_start"));
    EXPECT_FALSE(top().isShown());
    EXPECT_TRUE(plat::ui::isShown("HomeCanvas/Background")) << "the scene itself stays";
    EXPECT_FALSE(plat::ui::press("HomeCanvas/btn_start"));

    order->SetOnOff();
    settle();
    expectAll(true, 1);
    EXPECT_TRUE(plat::ui::press("HomeCanvas/btn_start"));
}

// A pack offer already bought and the remove-ads button once ads are removed are hidden by the
// home screen itself: showing the interface again does not bring them back.
TEST_F(UiHideSwitch, WhatTheHomeScreenHidItselfStaysHiddenWhenTheInterfaceComesBack) {
    HomeMenu& h = *home();
    ASSERT_FALSE(h.packOffers.empty());
    plat::GameObject* sold = h.packOffers.front().cell.get();
    ASSERT_NE(sold, nullptr);
    h.HidePackage(h.packOffers.front().pack);
    ASSERT_FALSE(sold->activeSelf());

    order->SetOnOff();
    order->SetOnOff();
    order->SetOnOff();
    settle();
    EXPECT_FALSE(sold->activeSelf());
    EXPECT_TRUE(plat::ui::isShown("HomeCanvas/btn_shop"));
}

// Leaving the home scene with its interface hidden does not leave the top bar hidden.
TEST_F(UiHideSwitch, TheTopBarComesBackWithTheNextHomeScene) {
    order->SetOnOff();
    order->SetOnOff();
    ASSERT_FALSE(top().isShown());
    reloadHome();
    EXPECT_TRUE(top().isShown());
}

}  // namespace
