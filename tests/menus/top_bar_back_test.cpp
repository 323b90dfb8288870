// A player's way back from every menu screen: dialogs opened over a mode screen with their real
// buttons and closed each way leave the screen as it was (title, back button), the device back
// key acts on every screen as the back button does, and the hero screens' spin and quest roads
// come back to where they started.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "core/MessengeDialog.h"
#include "fight/IngameCanvasController.h"
#include "home_fixture.h"
#include "menus/HeroGrid.h"
#include "menus/HeroSelectedCell.h"
#include "menus/HeroesManager.h"
#include "menus/HeroesSelectedManager.h"
#include "menus/HerosCell.h"
#include "menus/ModeManagerUI.h"
#include "menus/SelectModeUI.h"
#include "menus/StoryManager.h"
#include "platform/loc/Localization.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/UiQuery.h"
#include "rewards/QuestCell.h"
#include "rewards/QuestManager.h"
#include "rewards/SpinManager.h"
#include "screen_look.h"

namespace {

using gametest::ScreenLook;
using CS = CharacterState;

class TopBarBack : public gametest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        Utils::SetDataBool(StoryManager::kTutorialKey, true);       // the map's one-time tutorial was seen
        Utils::SetDataBool(SelectModeUI::kViewHeroFightKey, true);  // story Next opens the map
        bootHome();
        ASSERT_NE(home(), nullptr);
    }
    void press(const std::string& path) {
        const plat::ui::PressResult r = plat::ui::press(path);
        ASSERT_TRUE(r) << r;
        settle();
    }
    void backKey() {
        plat::ui::BackKey::press();
        settle();
    }
    // A road of presses from the home screen.
    void go(const std::vector<std::string>& road) {
        for (const std::string& p : road) {
            press(p);
            if (HasFatalFailure()) return;
        }
    }
    // Back on the bare home canvas, the way a player gets there: the back key until it shows.
    void toHome() {
        for (int i = 0; i < 5 && !(shownCanvas() == "home" && TopMenu::Instance()->isClearDialog()); ++i) backKey();
        ASSERT_EQ(shownCanvas(), "home");
    }
    // Taps a hero's slot in a grid of the screen.
    template <class Cell>
    void tapHero(HeroGrid& grid, CS hero) {
        plat::ui::ScrollList* list = grid.vScroller.get();
        for (int row = 0; row < list->numberOfCells(); ++row) {
            list->jumpToDataIndex(row);
            settle(1);
            std::vector<Cell*> cells;
            list->gameObject().getComponentsInChildren<Cell>(cells);
            for (Cell* c : cells)
                if (c->_data && c->_data->id == hero) {
                    press(c->gameObject().parent()->name() + "/" + c->gameObject().name());
                    return;
                }
        }
        ADD_FAILURE() << "no slot for " << characterStateName(hero);
    }
};

const std::vector<std::string> kSelect = {"HomeCanvas/btn_start"};
const std::vector<std::string> kMap = {"HomeCanvas/btn_start", "SelectModeCanvas/tabStory",
                                       "SelectModeCanvas/btn_Next"};
const std::vector<std::string> kVersus = {"HomeCanvas/btn_start", "SelectModeCanvas/tabVersus",
                                          "SelectModeCanvas/btn_Next"};
const std::vector<std::string> kTraining = {"HomeCanvas/btn_start", "SelectModeCanvas/tabTranining",
                                            "SelectModeCanvas/btn_Next"};
const std::vector<std::string> kTournamentPick = {"HomeCanvas/btn_start", "SelectModeCanvas/tabTournament",
                                                  "SelectModeCanvas/btn_Next"};
const std::vector<std::string> kMapHeroPick = {"HomeCanvas/btn_start", "SelectModeCanvas/tabStory",
                                               "SelectModeCanvas/btn_Next", "StoryManager/btn_changhero"};

struct Road {
    const char* name;
    const std::vector<std::string>* presses;
    const char* screen;  // what shows at its end
    const char* title;   // the bar's title there, in English
};
const Road kRoads[] = {
    {"mode selection", &kSelect, "SelectModeCanvas", "Select mode"},
    {"story map", &kMap, "ModeCanvas/StoryManager", nullptr},
    {"versus select", &kVersus, "ModeCanvas/VersusManagerUI", nullptr},
    {"training hero pick", &kTraining, "ModeCanvas/HeroesSelectedManager", nullptr},
    {"tournament hero pick", &kTournamentPick, "ModeCanvas/HeroesSelectedManager", nullptr},
    {"hero pick from the map", &kMapHeroPick, "ModeCanvas/HeroesSelectedManager", nullptr},
};

struct Opener {
    const char* name;
    const char* button;
    const char* dialog;       // the dialog's object
    const char* closeButton;  // its own close button, or null
};
const Opener kBarDialogs[] = {
    {"settings", "TopMenu/Bar/btn_setting", "SettingDialog", "SettingDialog/Panel/btn_close"},
    {"shop from the coins", "TopMenu/Bar/btn_Coin", "ShopManager", nullptr},
    {"shop from the gems", "TopMenu/Bar/btn_Gem", "ShopManager", nullptr},
};

enum class Way { CloseButton, BarBack, BackKey };
const char* nameOf(Way w) {
    return w == Way::CloseButton ? "its close button" : w == Way::BarBack ? "the bar's back" : "the back key";
}

TEST_F(TopBarBack, ADialogOpenedFromTheBarOverAModeScreenClosesBackToThatScreen) {
    for (const Road& road : kRoads)
        for (const Opener& opener : kBarDialogs)
            for (Way way : {Way::CloseButton, Way::BarBack, Way::BackKey}) {
                if (way == Way::CloseButton && !opener.closeButton) continue;
                SCOPED_TRACE(std::string(road.name) + ", " + opener.name + ", closed with " + nameOf(way));
                go(*road.presses);
                if (HasFatalFailure()) return;
                ASSERT_TRUE(plat::ui::isShown(road.screen));
                const ScreenLook before = ScreenLook::now();
                EXPECT_TRUE(before.back) << before;
                if (road.title) {
                    EXPECT_EQ(before.title, road.title);
                }

                press(opener.button);
                ASSERT_TRUE(plat::ui::isShown(opener.dialog));
                if (way == Way::BarBack && !plat::ui::canPress("TopMenu/Bar/btn_back")) {
                    // The dialog covers the bar: its back button is not there to press.
                    EXPECT_FALSE(std::string(opener.dialog) == "ShopManager") << "the shop keeps the bar's back";
                    backKey();
                } else if (way == Way::CloseButton) {
                    press(opener.closeButton);
                } else if (way == Way::BarBack) {
                    press("TopMenu/Bar/btn_back");
                } else {
                    backKey();
                }
                EXPECT_FALSE(plat::ui::isShown(opener.dialog));
                EXPECT_EQ(ScreenLook::now(), before);
                EXPECT_TRUE(plat::ui::canPress("TopMenu/Bar/btn_back")) << plat::ui::canPress("TopMenu/Bar/btn_back");
                toHome();
                if (HasFatalFailure()) return;
            }
}

TEST_F(TopBarBack, StackedDialogsOverTheMapCloseOneAtATimeBackToTheMap) {
    go(kMap);
    const ScreenLook map = ScreenLook::now();
    press("TopMenu/Bar/btn_setting");
    press("SettingDialog/Panel/btn_close");
    press("TopMenu/Bar/btn_Coin");
    const ScreenLook shop = ScreenLook::now();
    EXPECT_EQ(shop.dialog, "ShopManager");
    // The settings over the shop, then each closed: the shop's look, then the map's.
    press("TopMenu/Bar/btn_setting");
    backKey();
    EXPECT_EQ(ScreenLook::now(), shop);
    press("TopMenu/Bar/btn_back");
    EXPECT_EQ(ScreenLook::now(), map);
    // And the map's back button still leads to mode selection.
    press("TopMenu/Bar/btn_back");
    EXPECT_EQ(shownCanvas(), "select");
}

// Escape, the device back key, on a screen with no dialog does what its back button does.
TEST_F(TopBarBack, TheBackKeyLeavesEachModeScreenAsItsBackButtonDoes) {
    struct Case {
        const Road* road;
        std::vector<std::string> then;
        const char* after;  // the screen shown once the key is pressed
    };
    const Case cases[] = {
        {&kRoads[0], {}, "HomeCanvas"},
        {&kRoads[1], {}, "SelectModeCanvas"},
        {&kRoads[2], {}, "SelectModeCanvas"},
        {&kRoads[3], {}, "SelectModeCanvas"},
        {&kRoads[5], {}, "ModeCanvas/StoryManager"},
        // The bracket, once its hero pick's Fight drew it.
        {&kRoads[4], {"HeroesSelectedManager/btn_fight"}, "SelectModeCanvas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road->name + std::string(c.then.empty() ? "" : " then ") +
                     (c.then.empty() ? "" : c.then.front()));
        go(*c.road->presses);
        go(c.then);
        if (HasFatalFailure()) return;
        backKey();
        EXPECT_TRUE(plat::ui::isShown(c.after)) << ScreenLook::now();
        EXPECT_FALSE(home()->exitGameDialog->activeSelf()) << "one press, one step";
        toHome();
        if (HasFatalFailure()) return;
    }
}

TEST_F(TopBarBack, TheBackKeyClosesTheStoryLevelDialogBeforeLeavingTheMap) {
    go(kMap);
    press("StoryManager/Levels/level_1");
    ASSERT_TRUE(plat::ui::isShown("ResultStoryDialog"));
    backKey();
    EXPECT_FALSE(plat::ui::isShown("ResultStoryDialog"));
    EXPECT_TRUE(plat::ui::isShown("ModeCanvas/StoryManager"));
    backKey();
    EXPECT_TRUE(plat::ui::isShown("SelectModeCanvas"));
}

// The settings opened from a fight's pause panel close back onto the pause panel: the bar, hidden
// for the fight, stays hidden (its counters would open the shop over the fight). Leaving the
// fight from the panel comes back to the training hero pick with its title and back button.
TEST_F(TopBarBack, TheSettingsOverAPausedFightCloseBackToThePausePanel) {
    for (Way way : {Way::CloseButton, Way::BackKey}) {
        SCOPED_TRACE(nameOf(way));
        go(kTraining);
        press("HeroesSelectedManager/btn_fight");
        if (HasFatalFailure()) return;
        for (int i = 0; i < 60 * 20; ++i) {
            const Base::IngameCanvasController* hub = Base::IngameCanvasController::Instance();
            if (hub && hub->GameState() == Base::GameState::Playing) break;
            settle(1);
        }
        ASSERT_EQ(engine().scenes().activeScene().name, GameScenes::kInGameName);
        EXPECT_FALSE(top().isShown());
        backKey();
        ASSERT_TRUE(plat::ui::isShown("PanelPause"));
        press("PanelPause/btn_setting");
        ASSERT_TRUE(plat::ui::isShown("SettingDialog"));
        if (way == Way::CloseButton)
            press("SettingDialog/Panel/btn_close");
        else
            backKey();
        EXPECT_FALSE(plat::ui::isShown("SettingDialog"));
        EXPECT_FALSE(top().isShown()) << "the bar stays hidden over the fight";
        EXPECT_FALSE(plat::ui::canPress("TopMenu/Bar/btn_Coin"));
        EXPECT_TRUE(plat::ui::canPress("PanelPause/btn_resume")) << plat::ui::canPress("PanelPause/btn_resume");
        press("PanelPause/btn_home");
        waitForHome();
        ASSERT_TRUE(plat::ui::isShown("ModeCanvas/HeroesSelectedManager"));
        const ScreenLook pick = ScreenLook::now();
        EXPECT_EQ(pick.title, plat::Localization::translate("TITLEHERO"));
        EXPECT_TRUE(pick.bar && pick.back) << pick;
        toHome();
        if (HasFatalFailure()) return;
    }
}

// The spin dialog shows the bar's back button over the hero screens, and closing it any way
// gives the hero screen back its look; nothing of it is left for a later dialog to restore.
TEST_F(TopBarBack, TheSpinDialogOverAHeroScreenClosesBackToIt) {
    for (Way way : {Way::CloseButton, Way::BarBack, Way::BackKey})
        for (bool collection : {true, false}) {
            SCOPED_TRACE(std::string(collection ? "hero collection" : "training hero pick") + ", " + nameOf(way));
            if (collection) {
                press("HomeCanvas/btn_heros");
                tapHero<HerosCell>(*HeroesManager::Instance()->grid.get(), CS::ThorForm3);  // a spin hero
            } else {
                go(kTraining);
                tapHero<HeroSelectedCell>(*home()->modeManagerUI->heroesSelectedManager->grid.get(), CS::ThorForm3);
            }
            if (HasFatalFailure()) return;
            const ScreenLook before = ScreenLook::now();
            press("UnlockArea/btn_spineUnlocked");
            ASSERT_TRUE(plat::ui::isShown("SpinManager"));
            const ScreenLook spin = ScreenLook::now();
            EXPECT_EQ(spin.title, plat::Localization::translate("TITLESPIN"));
            EXPECT_TRUE(spin.back && spin.bar) << spin;
            if (way == Way::CloseButton)
                press("SpinManager/Panel/btn_Close");
            else if (way == Way::BarBack)
                press("TopMenu/Bar/btn_back");
            else
                backKey();
            EXPECT_EQ(ScreenLook::now(), before);
            toHome();
            if (HasFatalFailure()) return;
            // A later dialog over the home canvas closes to the plain home look.
            const ScreenLook bare = ScreenLook::now();
            EXPECT_FALSE(bare.back);
            press("HomeCanvas/btn_quest");
            press("TopMenu/Bar/btn_back");
            EXPECT_EQ(ScreenLook::now(), bare);
        }
}

// The spin dialog opened from the hero pick (back index 106) gives the pick its title back as a
// screen when it closes, and the next back press leaves the pick by the pick's own back index.
TEST_F(TopBarBack, AfterTheSpinOverTheHeroPickTheBackButtonLeavesThePick) {
    go(kTraining);
    tapHero<HeroSelectedCell>(*home()->modeManagerUI->heroesSelectedManager->grid.get(), CS::ThorForm3);
    if (HasFatalFailure()) return;
    press("UnlockArea/btn_spineUnlocked");
    ASSERT_TRUE(plat::ui::isShown("SpinManager"));
    EXPECT_EQ(top().idBackWhenHerosPush, TopMenu::INDE_SELECTEDHERO_HEROBACK);
    press("TopMenu/Bar/btn_back");
    EXPECT_EQ(DialogManager::Instance()->GetTopDialog(), nullptr);
    EXPECT_EQ(top().title, TopMenu::key_ChangHero);
    EXPECT_EQ(top().typeBack, DataUtils::TypeBack::SCENE);
    EXPECT_TRUE(top().isBackShown());
    EXPECT_EQ(top().idBackWhenHerosPush, -1);
    press("TopMenu/Bar/btn_back");
    EXPECT_EQ(shownCanvas(), "select");
}

// The home screen's close action on the hero collection runs once: the collection opened
// later from the quest dialog closes back to the quest dialog, the home canvas still hidden.
TEST_F(TopBarBack, TheCollectionOpenedFromAQuestClosesBackToTheQuestDialog) {
    press("HomeCanvas/btn_heros");
    backKey();
    ASSERT_EQ(shownCanvas(), "home");
    press("HomeCanvas/btn_quest");
    const ScreenLook quests = ScreenLook::now();
    QuestManager& q = *QuestManager::Instance();
    QuestCell* spend = nullptr;
    plat::ui::ScrollList* list = q.scrollerQuest.get();
    for (size_t i = 0; i < q.questEmpties.size() && !spend; ++i)
        if (q.questEmpties[i]->idQuest == QuestEmpty::TYPE_QUEST::QUEST_SPEND_SOME) {
            list->jumpToDataIndex(static_cast<int>(i));
            settle(2);
            spend = dynamic_cast<QuestCell*>(list->activeCell(static_cast<int>(i)));
        }
    ASSERT_NE(spend, nullptr);
    press("scrollerQuest/Content/" + spend->gameObject().name() + "/btn_claim");  // its go button
    ASSERT_TRUE(plat::ui::isShown("HeroesManager"));
    backKey();
    EXPECT_FALSE(plat::ui::isShown("HomeCanvas")) << "the home canvas stays under the quest dialog";
    EXPECT_EQ(ScreenLook::now(), quests);
}

TEST_F(TopBarBack, TheBracketsNewTournamentAsksItsOwnQuestion) {
    go(kTournamentPick);
    press("HeroesSelectedManager/btn_fight");
    ASSERT_TRUE(plat::ui::isShown("TournamentManagerUI"));
    const ScreenLook bracket = ScreenLook::now();
    press("TournamentManagerUI/btn_resart");
    ASSERT_TRUE(plat::ui::isShown("MessengeDialog"));
    const std::string asked = plat::ui::shownText("MessengeDialog/YesNo/txt_inforYesno").value_or("");
    EXPECT_EQ(asked, plat::Localization::translate("WARNINGRESTARTTOURNAMENT"));
    EXPECT_EQ(asked.find("level"), std::string::npos) << asked;
    backKey();  // no: the bracket as it was
    EXPECT_EQ(ScreenLook::now(), bracket);
}

}  // namespace
