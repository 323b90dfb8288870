/*
 * Opens the hero collection from the home screen and leaves it once by its back button and once by
 * the device back key, checking that the home canvas is hidden meanwhile and shown again after
 * either.
 */
#include <gtest/gtest.h>

#include "home_fixture.h"
#include "menus/HeroesManager.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/UiQuery.h"

namespace {

class HeroCollectionFromHome : public gametest::HomeFixture {};

// The home canvas hides while the collection is open and comes back however it is closed.
TEST_F(HeroCollectionFromHome, TheHomeScreenComesBackWhenTheCollectionCloses) {
    bootHome();
    for (const char* road : {"back button", "back key"}) {
        SCOPED_TRACE(road);
        auto opened = plat::ui::press("HomeCanvas/btn_heros");
        ASSERT_TRUE(opened) << opened;
        settle(5);
        EXPECT_TRUE(HeroesManager::Instance()->gameObject().activeInHierarchy());
        EXPECT_EQ(shownCanvas(), "none");
        // The road is a char pointer, so it is made a string to compare text rather than
        // addresses.
        if (std::string(road) == "back key") {
            plat::ui::BackKey::press();
        } else {
            auto back = plat::ui::press("TopMenu/Bar/btn_back");
            EXPECT_TRUE(back) << back;
        }
        settle(30);
        EXPECT_FALSE(HeroesManager::Instance()->gameObject().activeInHierarchy());
        EXPECT_EQ(shownCanvas(), "home");
    }
}

}  // namespace
