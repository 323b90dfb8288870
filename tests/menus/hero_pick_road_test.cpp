/*
 * Walks the whole way from the home screen to a running training fight through the real buttons,
 * and checks at each stop that the choice has been handed on. The pick screen first puts its
 * preselected hero into the team, a tap in the grid replaces it, and the fight scene must then
 * list exactly that hero as its player. Each press relies on the screen opened by the one before,
 * so the steps can't be reordered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataUtils.h"
#include "core/RootManager.h"
#include "fight/IngameCanvasController.h"
#include "home_fixture.h"
#include "menus/HeroGrid.h"
#include "menus/HeroSelectedCell.h"
#include "menus/HeroesSelectedManager.h"
#include "menus/ModeManagerUI.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/UiQuery.h"

namespace {

using CS = CharacterState;

class HeroPickRoad : public gametest::HomeFixture {
protected:
    // A fatal assertion here leaves only this helper; the test itself goes on with its next line.
    void press(std::string_view path) {
        auto result = plat::ui::press(path);
        ASSERT_TRUE(result) << path << ": " << result;
    }
};

// A new player after the tutorial: home, mode selection, training, the hero pick, a fight.
TEST_F(HeroPickRoad, TrainingFromTheHomeScreenFightsWithThePickedHero) {
    bootHome();
    press("HomeCanvas/btn_start");
    settle(30);
    press("tabTranining");
    press("btn_Next");
    settle(30);
    HeroesSelectedManager* pick = home()->modeManagerUI->heroesSelectedManager.get();
    ASSERT_NE(pick, nullptr);
    ASSERT_TRUE(pick->gameObject().activeInHierarchy());
    // The training panel opens the pick with index 108, the value that makes the fight button
    // start a fight.
    EXPECT_EQ(pick->indexSelected, 108);
    EXPECT_EQ(top().title, TopMenu::key_ChangHero);
    EXPECT_EQ(DataUtils::characterStates.get(), std::vector<CS>{pick->shownHero()});

    // The player picks another owned hero from the grid.
    const CS wanted = CS::IronManForm1;
    std::vector<HeroSelectedCell*> cells;
    pick->grid->vScroller->gameObject().getComponentsInChildren<HeroSelectedCell>(cells);
    std::string slot;
    // Slots are reused by the scroller, so the hero is found by the data a cell holds, and its
    // path is built from the row name and the cell name.
    for (HeroSelectedCell* c : cells)
        if (c->_data && c->_data->id == wanted) slot = c->gameObject().parent()->name() + "/" + c->gameObject().name();
    ASSERT_FALSE(slot.empty());
    press(slot);
    EXPECT_EQ(pick->shownHero(), wanted);

    press("HeroesSelectedManager/btn_fight");
    // Loading takes an unknown number of frames. The limit of 3000 steps turns a fight that never
    // loads into a failed assertion instead of an endless loop.
    for (int i = 0; i < 3000 && engine().scenes().activeScene().name != GameScenes::kInGameName; ++i) driver().step();
    ASSERT_EQ(engine().scenes().activeScene().name, GameScenes::kInGameName);
    settle(10);
    Base::IngameCanvasController* hub = Base::IngameCanvasController::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->playerIds, std::vector<CS>{wanted});
    EXPECT_EQ(DataUtils::type_mode.get(), DataUtils::TYPE_MODE::TRANINING);
}

}  // namespace
