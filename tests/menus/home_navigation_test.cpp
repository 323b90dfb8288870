/*
 * Drives the started game through the top bar's back handling, the return to a mode panel after a
 * fight and the very first start. A typical check puts a back index, a title and a home screen on
 * the bar, calls BackTo, steps a few frames and then compares the shown canvas with the bar's own
 * fields. Table tests keep one running game for all their rows, so each row has to set up the
 * state it depends on, and leftovers of the row before must not decide its result. The return and
 * first-start suites boot the game from the test body, because what they check depends on what is
 * set before or during the scene load.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/DialogManager.h"
#include "core/MessengeDialog.h"
#include "home_fixture.h"
#include "menus/ModeManagerUI.h"
#include "menus/SelectModeUI.h"
#include "menus/TournamentManagerUI.h"
#include "platform/app/Application.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/UiQuery.h"
#include "rewards/QuestManager.h"

namespace {

using gametest::HomeFixture;
using Back = DataUtils::TypeBack;

// Starts each test on the bare home canvas with the tutorial done and the login calendar used up,
// so no overlay stands between the test and the buttons.
class HomeNavigation : public HomeFixture {
protected:
    // The base SetUp has to come first, since bootHome loads scenes and steps frames on the engine
    // it prepares.
    void SetUp() override {
        HomeFixture::SetUp();
        bootHome();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use home()
        // without a null check of their own.
        ASSERT_NE(home(), nullptr);
    }
    // The screen a back index belongs to is shown: select mode for a select-mode title, else a
    // mode panel.
    void showScreenOf(const std::string& title) {
        // Select mode is opened for every title, as a mode panel is reached through it: "MAP" goes
        // home, select, mode, while "SELECT MODE" stops at select.
        home()->showSelectedMode(DataUtils::TYPE_MODE::STORY, TopMenu::INDEX_HOME);
        settle();
        // These are exact comparisons with the two spellings the table uses; a third spelling such
        // as "select mode" would go on to the mode canvas.
        const bool selectTitle = title == "SELECT MODE" || title == "Select Mode";
        if (!selectTitle) {
            home()->showMode();
            settle();
        }
    }
    // Sends the device key, not the button on the bar, and steps two frames so that callers can
    // look at the result straight away.
    void pressBackKey() {
        plat::ui::BackKey::press();
        settle(2);
    }
};

// One back press: the index, title and home screen the bar holds before it, and what must be seen
// after it. The value "quests" in shownAfter is no canvas name of shownCanvas(); it picks the
// separate checks for the quest dialog, which do not read typeAfter.
struct BackCase {
    int whenBack;
    const char* title;
    bool withHome;
    const char* shownAfter;  // the canvas shown afterwards
    int whenBackAfter;
    Back typeAfter;
};

// Two things decide where a back press leads, the index first and then the title. With index 102
// and a home screen, "Heros" goes from the mode canvas to select and the index falls back to -1;
// the same row without a home screen stays on the mode canvas and keeps 102.
TEST_F(HomeNavigation, TheBackButtonLeavesEachScreenByItsBackIndexAndTitle) {
    const BackCase cases[] = {
        {-1, "SELECT MODE", true, "home", -1, Back::DIALOG},
        {-1, "Select Mode", true, "home", -1, Back::DIALOG},  // the title test ignores case
        {-1, "MAP", true, "select", -1, Back::SCENE},
        {-1, "Heros", true, "select", -1, Back::SCENE},
        {-1, "versus", true, "select", -1, Back::SCENE},
        {-1, "Hero Select", true, "select", -1, Back::SCENE},
        {-1, "SHOP", true, "mode", -1, Back::SCENE},  // any other title: nothing
        {-1, "MAP", false, "mode", -1, Back::SCENE},  // no home screen: nothing
        // Select mode opened by a quest: home, then the quest dialog on its daily tab.
        {1, "SELECT MODE", true, "quests", -1, Back::DIALOG},
        {2, "SELECT MODE", true, "quests", -1, Back::DIALOG},
        {2, "SELECT MODE", false, "select", -1, Back::DIALOG},
        {101, "Tournament", true, "select", -1, Back::SCENE},
        {101, "Heros", true, "select", -1, Back::SCENE},
        {101, "TOURNAMENT", true, "mode", 101, Back::SCENE},  // exact comparison at 101
        {101, "Tournament", false, "mode", 101, Back::SCENE},
        {102, "Heros", true, "select", -1, Back::SCENE},
        {102, "Heros", false, "mode", 102, Back::SCENE},
        {103, "Heros", true, "mode", -1, Back::SCENE},  // the hero pick back to the story map
        {104, "Heros", true, "select", -1, Back::SCENE},
        {105, "Heros", true, "mode", 105, Back::SCENE},  // not a back index of a screen
    };
    for (const BackCase& c : cases) {
        // The trace names the row in a failure message, for instance "102 Heros without home",
        // since all rows share the same check lines.
        SCOPED_TRACE(std::to_string(c.whenBack) + " " + c.title + (c.withHome ? " with home" : " without home"));
        showScreenOf(c.title);
        // A null home screen leaves BackTo nothing to switch canvases on, so those rows expect the
        // canvas that showScreenOf left up.
        top().SetAbstractBehaviour(c.withHome ? home() : nullptr, nullptr, c.whenBack);
        // Every row starts from the SCENE type, so a row that expects DIALOG proves that the back
        // press changed it.
        top().SetDialog(nullptr, c.title, Back::SCENE);
        // Any tab other than -1 would do: the reset to -1 checked below must be visible.
        top().indexTabShop = 2;
        top().BackTo();
        settle();
        // The std::string makes this a comparison of text; two const char pointers would be
        // compared by address.
        if (std::string(c.shownAfter) == "quests") {
            QuestManager* quests = QuestManager::Instance();
            ASSERT_NE(quests, nullptr);
            EXPECT_TRUE(quests->gameObject().activeInHierarchy());
            EXPECT_TRUE(quests->isQuest);
            EXPECT_EQ(top().title, TopMenu::key_QuestAchivement);
            EXPECT_EQ(top().whenBackNoDialog, c.whenBackAfter);
            top().BackTo();  // the quest dialog closes and the home canvas comes back
            settle();
            EXPECT_EQ(shownCanvas(), "home");
            // The second BackTo has already brought the home canvas back, so the return to home at
            // the end of the loop is skipped.
            continue;
        }
        EXPECT_EQ(shownCanvas(), c.shownAfter);
        EXPECT_EQ(top().whenBackNoDialog, c.whenBackAfter);
        EXPECT_EQ(top().typeBack, c.typeAfter);
        EXPECT_EQ(top().indexTabShop, -1) << "every back press forgets the shop tab";
        // Reaching home also has to restore the bar's look: the home title, no back button, but
        // the bar itself still shown.
        if (std::string(c.shownAfter) == "home") {
            EXPECT_EQ(top().title, TopMenu::key_home);
            EXPECT_FALSE(top().isBackShown());
            EXPECT_TRUE(top().isShown());
        }
        // Index 103 leaves the mode canvas up, so the canvas name alone cannot tell the hero pick
        // from the story map; the title does.
        if (c.whenBack == 103) {
            EXPECT_EQ(top().title, TopMenu::key_Map);
        }
        // Back to the bare home canvas for the next case.
        home()->BackSelectModeToHome();
        settle();
        // Puts the home title and type back on the bar with no dialog, matching the canvas just
        // restored.
        top().SetDialog(nullptr, TopMenu::key_home, Back::DIALOG);
    }
}

// Leaving the tournament panel normally just returns to select mode; with the failed flag set, the
// same back press also has to remove the saved bracket.
TEST_F(HomeNavigation, LeavingAFailedTournamentDropsTheSavedBracket) {
    Utils::SetDataString(RootManager::kTournamentKey, "[]");
    // The flag is a static member and so outlives the panel, which is why the test also wants it
    // cleared after the back press.
    TournamentManagerUI::isFailedTournament = true;
    showScreenOf("Tournament");
    top().SetAbstractBehaviour(home(), nullptr, TopMenu::INDEX_TOURNAMENT);
    top().SetDialog(nullptr, TopMenu::key_Tournament, Back::SCENE);
    top().BackTo();
    settle();
    EXPECT_EQ(shownCanvas(), "select");
    EXPECT_FALSE(Utils::isHashkeyData(RootManager::kTournamentKey));
    EXPECT_FALSE(TournamentManagerUI::isFailedTournament);
}

// Sets a bare object as the manager's story result dialog. It is never given to SetDialog, so
// BackTo can reach it just through the manager's field and not as the bar's current dialog.
TEST_F(HomeNavigation, LeavingAPanelHidesTheDialogsKeptOutsideTheStack) {
    DialogManager* manager = DialogManager::Instance();
    plat::GameObject* storyLevel = plat::GameObject::createUI("ResultStoryDialog", manager->parentHaveTopbar.get());
    manager->resultStoryDialog = storyLevel;
    showScreenOf("MAP");
    top().SetAbstractBehaviour(home(), nullptr, TopMenu::INDEX_HOME);
    top().SetDialog(nullptr, TopMenu::key_Map, Back::SCENE);
    // Shows that the object was still active after the bar was set up, so that its hiding can be
    // put down to BackTo.
    ASSERT_TRUE(storyLevel->activeSelf());
    top().BackTo();
    settle();
    EXPECT_EQ(shownCanvas(), "select");
    EXPECT_FALSE(storyLevel->activeSelf());
}

TEST_F(HomeNavigation, TheBackButtonIsPressedOnTheBarAsAPlayerWould) {
    // The streamed press runs only if the first one failed, and then supplies the reason for the
    // message.
    ASSERT_TRUE(plat::ui::press("HomeCanvas/btn_start")) << plat::ui::press("HomeCanvas/btn_start");
    settle();
    EXPECT_EQ(shownCanvas(), "select");
    EXPECT_EQ(top().title, TopMenu::key_select);
    // The label shows the text of the title's term, "Select mode", which need not match the key
    // stored in title.
    EXPECT_EQ(plat::ui::shownText("RootTitle/txt_title"), "Select mode");
    ASSERT_TRUE(plat::ui::press("TopMenu/Bar/btn_back")) << plat::ui::press("TopMenu/Bar/btn_back");
    settle();
    EXPECT_EQ(shownCanvas(), "home");
    // GetitleShow gives no term for "HOME", yet the label has to read HOME on the home canvas.
    EXPECT_EQ(plat::ui::shownText("RootTitle/txt_title"), "HOME");
    EXPECT_FALSE(plat::ui::isShown("TopMenu/Bar/btn_back"));
}

TEST_F(HomeNavigation, ADialogWithoutBackButtonHidesTheWholeBarAndLetsTouchesThrough) {
    MessengeDialog* box = MessengeDialog::Instance();
    // The flag is set before SetDialog because the bar is checked right after that call, with no
    // frame stepped in between.
    box->isButtonBack = false;
    top().SetDialog(box, TopMenu::key_SHOP, Back::DIALOG);
    EXPECT_FALSE(top().isShown());
    EXPECT_FALSE(plat::ui::press("TopMenu/Bar/btn_Coin")) << "a hidden bar takes no touch";
    // Show brings the bar back by itself, although the dialog without a back button was the last
    // one set.
    top().Show();
    EXPECT_TRUE(top().isShown());
}

TEST_F(HomeNavigation, TheShopButtonsOpenATabOnceUntilTheNextBackPress) {
    // A value of -1 means no shop tab is remembered, so the first ShopTo(2) has to open the shop.
    top().indexTabShop = -1;
    top().ShopTo(2);
    EXPECT_EQ(top().indexTabShop, 2);
    EXPECT_EQ(top().title, TopMenu::key_SHOP);
    // Overwrites the title as a marker. A second ShopTo(2) that really opened the shop would set
    // it back to the shop key; since tab 2 is already remembered, the marker stays.
    top().title = "something else";
    top().ShopTo(2);
    EXPECT_EQ(top().title, "something else") << "the same tab twice opens it once";
    // BackTo sets the remembered tab to -1, which is what lets the third ShopTo(2) open the shop
    // again.
    top().BackTo();
    top().ShopTo(2);
    EXPECT_EQ(top().title, TopMenu::key_SHOP);
}

// Several keys may share a term, as "select mode" and "MODE" do, and a key without one gives an
// empty string, not the key itself.
TEST_F(HomeNavigation, TitleKeysAreShownThroughTheirTermsWhateverTheCase) {
    EXPECT_EQ(TopMenu::GetitleShow("select mode"), "TITLESELECTMODE");
    EXPECT_EQ(TopMenu::GetitleShow("MODE"), "TITLESELECTMODE");
    EXPECT_EQ(TopMenu::GetitleShow("heros"), "TITLEHERO");
    EXPECT_EQ(TopMenu::GetitleShow("HOME"), "");
    EXPECT_EQ(TopMenu::GetitleShow("nothing"), "");
    top().SetDialog(nullptr, "nothing", Back::SCENE);
    EXPECT_EQ(top().shownTitle(), "") << "a key without a term binds none";
}

TEST_F(HomeNavigation, ToHomeOverModeSelectionOnlyRecomputesTheRedDots) {
    // The select title with the SCENE type puts the back button up. ToHome has to leave both as
    // they are, so it is no way to leave select mode.
    top().SetDialog(nullptr, TopMenu::key_select, Back::SCENE);
    top().ToHome();
    EXPECT_EQ(top().title, TopMenu::key_select);
    EXPECT_TRUE(top().isBackShown());
}

// The device back key toggles the quit panel only on the bare home canvas.
TEST_F(HomeNavigation, TheDeviceBackKeyTogglesTheQuitPanelOnlyWhenNothingElseIsOpen) {
    // The same panel object is watched through the whole test, so its activeSelf tells whether any
    // key press along the way reached it.
    plat::GameObject* quit = home()->exitGameDialog.get();
    ASSERT_NE(quit, nullptr);
    pressBackKey();
    EXPECT_TRUE(quit->activeSelf());
    pressBackKey();
    EXPECT_FALSE(quit->activeSelf());

    // A stacked dialog takes the key; the quit panel stays shut.
    MessengeDialog* box = MessengeDialog::Instance();
    // The box has to be shown and a few frames stepped before the key, so that it is the open
    // dialog when the key arrives.
    box->SetMessenge("hello", -1, false, false, true);
    box->Show();
    settle();
    pressBackKey();
    EXPECT_FALSE(box->gameObject().activeSelf());
    EXPECT_FALSE(quit->activeSelf());

    // Select mode shown: its back is the top bar's business.
    home()->showSelectedMode(DataUtils::TYPE_MODE::STORY, TopMenu::INDEX_HOME);
    settle();
    pressBackKey();
    EXPECT_FALSE(quit->activeSelf());
    home()->BackSelectModeToHome();
    settle();

    // A mode panel shown.
    home()->showSelectedMode(DataUtils::TYPE_MODE::STORY, TopMenu::INDEX_HOME);
    settle();
    home()->showMode();
    settle();
    pressBackKey();
    EXPECT_FALSE(quit->activeSelf());

    // Walks back in the reverse order, mode to select to home. The key then opens the quit panel
    // again, so it was the canvases that held it back before.
    home()->BackModeToSelectMode();
    settle();
    home()->BackSelectModeToHome();
    settle();
    pressBackKey();
    EXPECT_TRUE(quit->activeSelf());
    // The No button closes the panel at once: the check that follows steps no frame.
    ASSERT_TRUE(plat::ui::press("ExitGameDialog/Box/btn_no"));
    EXPECT_FALSE(quit->activeSelf());
}

// --- Return routing after a fight --------------------------------------------------------

struct RouteCase {
    // Goes into DataUtils::keyPopup_Back before the reload. Keys 1 to 4 name the panel to reopen,
    // while 0, -1 and -1000 stay on the home canvas.
    int keyPopup;
    // False removes the home screen's mode manager during the load. Keys 1 and 2 then fall back to
    // home, while 3 and 4 still open their panels.
    bool withModeManager;
    const char* shown;  // canvas shown afterwards
    const char* title;
    int whenBack;
    Back typeBack;
};

// Adds nothing to HomeFixture, so the test itself decides when to boot and when to start listening
// to scene loads.
class HomeReturn : public HomeFixture {};

TEST_F(HomeReturn, TheHomeScreenReopensThePanelOfTheModeThatWasPlayed) {
    const RouteCase cases[] = {
        {0, true, "home", "HOME", -1, Back::DIALOG},     {1, true, "mode", "MAP", -1, Back::SCENE},
        {2, true, "mode", "VERSUS", -1, Back::SCENE},    {3, true, "mode", "Tournament", 101, Back::SCENE},
        {4, true, "mode", "Heros", -1, Back::SCENE},     {-1, true, "home", "HOME", -1, Back::DIALOG},
        {-1000, true, "home", "HOME", -1, Back::DIALOG}, {1, false, "home", "HOME", -1, Back::DIALOG},
        {2, false, "home", "HOME", -1, Back::DIALOG},    {3, false, "mode", "Tournament", 101, Back::SCENE},
        {4, false, "mode", "Heros", -1, Back::SCENE},
    };
    bootHome();
    bool dropModeManager = false;
    // Connected after bootHome, so the first load is left alone. The flag is captured by
    // reference, which lets each row switch the removal on or off without connecting again.
    const int listener = engine().scenes().sceneLoaded.connect([&dropModeManager](const std::string&, int) {
        if (HomeMenu* h = home(); h && dropModeManager) h->modeManagerUI = nullptr;
    });
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.keyPopup) + (c.withModeManager ? "" : " without a mode manager"));
        // Starting from VERSUS makes the change visible when key 1 has to give STORY and key 4
        // TRANINING.
        DataUtils::type_mode = DataUtils::TYPE_MODE::VERSUS;
        DataUtils::keyPopup_Back = c.keyPopup;
        dropModeManager = !c.withModeManager;
        top().Hide();  // a fight hid the bar
        // Leaves the map title and SCENE type of a panel on the bar, so a row ending at home
        // proves that both were reset.
        top().SetDialog(nullptr, TopMenu::key_Map, Back::SCENE);
        reloadHome();
        // A key is used up by the home screen, so the next entry does not reopen the same panel: 3
        // and -1000 both become -1, while 0 stays 0.
        EXPECT_EQ(DataUtils::keyPopup_Back.get(), c.keyPopup == 0 ? 0 : -1);
        EXPECT_EQ(shownCanvas(), c.shown);
        EXPECT_TRUE(top().isShown()) << "the bar is back, on the panel or the home look";
        EXPECT_EQ(top().title, c.title);
        EXPECT_EQ(top().whenBackNoDialog, c.whenBack);
        EXPECT_EQ(top().typeBack, c.typeBack);
        EXPECT_EQ(top().isBackShown(), c.typeBack == Back::SCENE);
        if (c.keyPopup == 1 && c.withModeManager) {
            EXPECT_EQ(DataUtils::type_mode.get(), DataUtils::TYPE_MODE::STORY);
        }
        if (c.keyPopup == 2) {
            EXPECT_EQ(DataUtils::type_mode.get(), DataUtils::TYPE_MODE::VERSUS);
        }
        if (c.keyPopup == 4) {
            EXPECT_EQ(DataUtils::type_mode.get(), DataUtils::TYPE_MODE::TRANINING);
        }
        // Back from a panel needs the home screen on the bar; without it a back press would leave
        // the mode canvas up.
        if (std::string(c.shown) == "mode") {
            EXPECT_EQ(top().homeMenu.get(), home());
        }
    }
    // The listener refers to a local variable of this test, so it must be gone before the test
    // returns.
    engine().scenes().sceneLoaded.disconnect(listener);
}

// --- The first start ---------------------------------------------------------------------

class HomeFirstStart : public HomeFixture {};

// Loads the scene directly, since bootHome would set the tutorial flag and wait for a home screen
// that stays.
TEST_F(HomeFirstStart, WithoutTheTutorialFlagTheHomeScreenOnlySendsThePlayerToTheTutorial) {
    engine().scenes().load(GameScenes::kLoading);
    HomeMenu* seen = nullptr;
    // Looks after every frame and stops at the first hit, while the home screen still exists. The
    // limit of 3000 frames turns a start that never comes into a failed assertion, not an endless
    // loop.
    for (int i = 0; i < 3000 && !seen; ++i) {
        driver().step();
        if (HomeMenu* h = home(); h && h->wentToTutorial()) seen = h;
    }
    ASSERT_NE(seen, nullptr) << "the home screen started";
    EXPECT_FALSE(top().isShown());
    const plat::ui::CanvasGroup* canvas = seen->homeCanvas.get();
    EXPECT_EQ(canvas->alpha(), 0);
    EXPECT_FALSE(canvas->interactable());
    EXPECT_TRUE(Utils::GetDataBool(HomeMenu::kInstallKey, false));
    EXPECT_TRUE(Utils::GetDataBool(HomeMenu::kInstall116Key, false));
    // Nothing else: no red-dot check (no daily-reset date), no menu music.
    EXPECT_FALSE(Utils::isHashkey(RootManager::kQuestDateKey));
    // A missing source counts as silence here, so the pointer is tested together with isPlaying
    // below.
    plat::AudioSource* music = AudioManager::Instance()->musicSources.get();
    settle(30);
    EXPECT_FALSE(music && music->isPlaying());
    // Neither the home screen nor its canvas is used from here on, because the change of scene may
    // destroy them.
    for (int i = 0; i < 3000 && engine().scenes().activeScene().buildIndex != GameScenes::kTutorial; ++i)
        driver().step();
    EXPECT_EQ(engine().scenes().activeScene().buildIndex, GameScenes::kTutorial);
    std::ifstream log(plat::Application::dataPath() + "/analytics.jsonl");
    // The extra parentheses keep this from being parsed as a function declaration. A log that
    // could not be opened gives an empty text, and the search below then fails.
    std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    // The quotes are part of the search, so the event name has to stand as a whole JSON string.
    EXPECT_NE(text.find("\"TUTORIAL_START\""), std::string::npos) << text;
}

// The counterpart of the first start: the same key and the same wait of 30 frames, but with the
// tutorial flag set both have to show the opposite result.
TEST_F(HomeFirstStart, AHomeEntryAfterTheTutorialStoresTheDailyResetDateAndPlaysTheMenuMusic) {
    bootHome();
    EXPECT_TRUE(Utils::isHashkey(RootManager::kQuestDateKey));
    AudioManager* audio = AudioManager::Instance();
    plat::AudioSource* music = audio->musicSources.get();
    settle(30);
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop());
    EXPECT_EQ(music->clip(), audio->mainMenuBGM.asset());
}

}  // namespace
