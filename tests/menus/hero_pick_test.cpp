/*
 * Tests the hero pick screen once the home scene is up: which hero each mode preselects, how a
 * locked hero is shown and unlocked by coins, videos or the spin, and where the fight button
 * leads. The fixture opens the pick directly with a mode and an index, then works it through
 * button presses and grid taps. Results are read from what is on screen and from the state shared
 * with other screens, namely the team, the remembered heroes, the hero records and the top menu.
 * Showing a hero and putting it in the team are separate steps, and only an owned hero reaches the
 * team.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataUtils.h"
#include "core/DialogManager.h"
#include "core/MessengeDialog.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "home_fixture.h"
#include "menus/HeroGrid.h"
#include "menus/HeroSelectedCell.h"
#include "menus/HeroesSelectedManager.h"
#include "menus/HomeMenu.h"
#include "menus/ModeManagerUI.h"
#include "menus/StoryManager.h"
#include "menus/TopMenu.h"
#include "menus/TournamentManagerUI.h"
#include "platform/loc/Localization.h"
#include "platform/mobile/LocalAds.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "rewards/DialogUnlockCharacter.h"
#include "rewards/ResutlsDialog.h"
#include "rewards/SpinManager.h"
#include "services/AdsManager.h"

namespace {

using CS = CharacterState;
using Mode = DataUtils::TYPE_MODE;

class HeroPick : public gametest::HomeFixture {
protected:
    // With test ads on, a video press counts at once, so tests that don't care about ads need no
    // waiting. The video test switches the flag off for its own part.
    void SetUp() override {
        HomeFixture::SetUp();
        bootHome();
        root().isTestAds = true;
    }
    // Opens the pick as the mode panels do.
    HeroesSelectedManager& open(Mode mode, int indexSelected) {
        // The mode and the index are set before Show, because the preselected hero depends on the
        // mode. Calling this again on an open pick is fine, and several tests do so in a loop.
        DataUtils::type_mode = mode;
        HeroesSelectedManager& p = pick();
        p.gameObject().setActive(true);
        p.indexSelected = indexSelected;
        p.SetAbstractBehaviour(home(), home()->modeManagerUI.get());
        p.Show();
        settle(2);
        return p;
    }
    // Besides returning the screen, each call brings the mode canvas to the front. As grid() and
    // shown() go through here, they have that side effect too.
    HeroesSelectedManager& pick() {
        HeroesSelectedManager* p = home()->modeManagerUI->heroesSelectedManager.get();
        activateModeCanvas();
        return *p;
    }
    // Makes the mode canvas visible and able to take input, and switches off the home and mode
    // selection canvases. It is also needed after a shop visit, before the pick can be pressed
    // again.
    void activateModeCanvas() {
        if (auto* mode = home()->modeCanvas.get()) {
            mode->gameObject().setActive(true);
            mode->setAlpha(1);
            mode->setInteractable(true);
            mode->setBlocksRaycasts(true);
        }
        if (auto* h = home()->homeCanvas.get()) h->gameObject().setActive(false);
        if (auto* s = home()->selectModeCanvas.get()) s->gameObject().setActive(false);
    }
    // A failed assertion ends only this helper, so the calling test continues after a press that
    // found nothing.
    void press(std::string_view path) {
        auto result = plat::ui::press(path);
        ASSERT_TRUE(result) << path << ": " << result;
    }
    HeroGrid& grid() { return *pick().grid.get(); }
    CS shown() { return pick().shownHero(); }
    static std::vector<CS> team() { return DataUtils::characterStates.get(); }
    static IndexInformation& record(CS hero) { return *root().GetIndexInformation(hero); }
    // Looks at the screen alone and doesn't go through pick(), so it reports the button as the
    // last action left it.
    bool fightShown() { return plat::ui::isShown("HeroesSelectedManager/btn_fight"); }
    // Taps the grid slot of a hero among the rows shown.
    void tap(CS hero) {
        // Only cells that exist in the scroller are searched, so a hero whose row isn't built
        // gives a test failure rather than a silent miss. The path is the row name, a slash and
        // the cell name.
        std::vector<HeroSelectedCell*> cells;
        grid().vScroller->gameObject().getComponentsInChildren<HeroSelectedCell>(cells);
        for (HeroSelectedCell* c : cells)
            if (c->_data && c->_data->id == hero) {
                press(c->gameObject().parent()->name() + "/" + c->gameObject().name());
                return;
            }
        ADD_FAILURE() << "no slot shown for " << characterStateName(hero);
    }
};

// The five cases run in one session, each on the state the previous one left, so every input that
// could decide the hero is written again before opening.
TEST_F(HeroPick, EachModePreselectsItsHero) {
    const CS first = root().GetListHeroInformation().front()->id;
    struct Case {
        const char* what;
        Mode mode;
        CS remembered;  // tempCharacterStory / tempCharacterTranining before opening
        CS expected;
    };
    const Case cases[] = {
        {"story, first time", Mode::STORY, CS::None, first},
        {"story, remembered", Mode::STORY, CS::IronManForm1, CS::IronManForm1},
        {"training, first time", Mode::TRANINING, CS::None, first},
        {"training, remembered", Mode::TRANINING, CS::SpidermanForm1, CS::SpidermanForm1},
        // A tournament always starts from the first hero, whatever was picked last time.
        {"tournament", Mode::TOURMENT, CS::IronManForm1, first},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The memory of the other mode is cleared, so a remembered hero can only come from the
        // mode under test. In the tournament case both are None, and the hero picked last time
        // comes from indexPlayerTournament below.
        DataUtils::tempCharacterStory = c.mode == Mode::STORY ? c.remembered : CS::None;
        DataUtils::tempCharacterTranining = c.mode == Mode::TRANINING ? c.remembered : CS::None;
        HeroesSelectedManager::indexPlayerTournament = CS::IronManForm1;
        open(c.mode, c.mode == Mode::TRANINING ? 108 : 102);
        EXPECT_EQ(shown(), c.expected);
        EXPECT_EQ(team(), std::vector<CS>{c.expected});
        EXPECT_EQ(HeroSelectedCell::GetSelected(), c.expected);
        EXPECT_TRUE(fightShown());
        if (c.mode == Mode::STORY) {
            EXPECT_EQ(DataUtils::tempCharacterStory.get(), c.expected);
        }
        if (c.mode == Mode::TRANINING) {
            EXPECT_EQ(DataUtils::tempCharacterTranining.get(), c.expected);
        }
    }
    EXPECT_EQ(TopMenu::Instance()->title, TopMenu::key_ChangHero);
    // Versus preselects nothing.
    open(Mode::VERSUS, -1);
    // The tournament case before left one hero in the team, so an empty team shows that opening
    // for versus clears it.
    EXPECT_TRUE(team().empty());
}

// Goes from the owned team hero to a locked one and back. While the locked hero is on show, the
// fight button gives way to its unlock button and the team keeps its hero.
TEST_F(HeroPick, ALockedHeroIsShownButTheTeamStaysAndTheTeamHeroCanBeShownAgain) {
    open(Mode::TRANINING, 108);
    const CS teamHero = shown();
    tap(CS::DeadpoolForm2);  // a coin hero
    EXPECT_EQ(shown(), CS::DeadpoolForm2);
    EXPECT_EQ(team(), std::vector<CS>{teamHero});
    EXPECT_FALSE(fightShown());
    EXPECT_TRUE(plat::ui::isShown("UnlockArea/btn_coin"));
    tap(teamHero);
    EXPECT_EQ(shown(), teamHero);
    EXPECT_TRUE(fightShown());
    EXPECT_TRUE(plat::ui::isShown("UnlockArea/btn_unlocked"));
    // The team hero shown and marked: another tap changes nothing.
    grid().currentInfor = nullptr;
    // The field was emptied just before, so a tap that selected the hero again would leave a value
    // in it.
    tap(teamHero);
    EXPECT_EQ(grid().currentInfor, nullptr);
}

TEST_F(HeroPick, CoinsThatJustCoverThePriceUnlockAndPickTheHero) {
    open(Mode::TRANINING, 108);
    const int price = HeroGrid::PriceOf(record(CS::DeadpoolForm2));
    // One coin short of the price is the highest balance that must be refused; the second half
    // uses the exact price, the lowest that must do.
    DataUtils::Coin = price - 1;
    tap(CS::DeadpoolForm2);
    press("UnlockArea/btn_coin");
    EXPECT_EQ(plat::ui::shownText("Confirm/txt_infor"), plat::Localization::translate("NOTENOUGHCOIN"));
    // Set to a value no tab has, so the 1 read afterwards must come from the button.
    TopMenu::Instance()->indexTabShop = -1;
    press("childNotEough/btn_gotShop");
    EXPECT_EQ(TopMenu::Instance()->indexTabShop, 1);
    // The shop now covers the pick. It is closed and the mode canvas brought back before the
    // purchase is tried again.
    if (Dialog<>* shop = DialogManager::Instance()->GetTopDialog()) shop->OnBackPressed();
    activateModeCanvas();

    // The locked hero is still the one shown, so no second tap is needed. Paying the exact price
    // leaves 0 coins, and the hero becomes owned, joins the team, is remembered for training and
    // is announced in the unlock dialog.
    DataUtils::Coin = price;
    press("UnlockArea/btn_coin");
    EXPECT_TRUE(plat::ui::isShown("Confirm/childConfirm"));
    press("childConfirm/btn_confirm");
    EXPECT_EQ(DataUtils::Coin.get(), 0);
    EXPECT_EQ(record(CS::DeadpoolForm2).unlockType, UnlockType::None);
    EXPECT_EQ(team(), std::vector<CS>{CS::DeadpoolForm2});
    EXPECT_EQ(DataUtils::tempCharacterTranining.get(), CS::DeadpoolForm2);
    EXPECT_TRUE(fightShown());
    EXPECT_EQ(DialogManager::Instance()->unlockCharacter->characterStateBuy, CS::DeadpoolForm2);
    EXPECT_TRUE(DialogManager::Instance()->unlockCharacter->isShown());
}

TEST_F(HeroPick, TheSpinControlOpensTheSpinOverThePickOnlyForALockedHero) {
    open(Mode::TRANINING, 108);
    SpinManager* spin = SpinManager::Instance();
    ASSERT_NE(spin, nullptr);
    // The team hero is owned: the spin operation opens nothing.
    pick().ButtonBuySpin();
    // Calling the operation directly gets past the hidden button and shows that the operation
    // itself checks for a locked hero.
    EXPECT_FALSE(spin->gameObject().activeInHierarchy());

    tap(CS::ThorForm3);  // a spin hero
    press("UnlockArea/btn_spineUnlocked");
    ASSERT_TRUE(spin->gameObject().activeInHierarchy());
    // The flag and the back index tell the spin and the top menu that they were opened from the
    // pick; closing the spin must clear the flag again.
    EXPECT_TRUE(spin->isHeroSelected);
    EXPECT_EQ(TopMenu::Instance()->idBackWhenHerosPush, TopMenu::INDE_SELECTEDHERO_HEROBACK);
    EXPECT_EQ(TopMenu::Instance()->_dialog.get(), spin);
    press("SpinManager/Panel/btn_Close");
    EXPECT_FALSE(spin->isHeroSelected);
}

// The same message box is used twice, and only its fourth argument differs. Opened over the pick,
// its jump to the shop closes the pick and stores a way back; opened elsewhere, it leaves both
// alone.
TEST_F(HeroPick, AShopJumpOfAMessageOpenedOverThePickLeavesThePickBehind) {
    for (const bool overPick : {false, true}) {
        SCOPED_TRACE(overPick ? "opened over the pick" : "opened elsewhere");
        HeroesSelectedManager& p = open(Mode::STORY, 102);
        MessengeDialog* box = MessengeDialog::Instance();
        ASSERT_NE(box, nullptr);
        // The 2 is the shop tab, which is expected again in indexTabShop below.
        box->SetMessenge("Not enough gems", 2, false, overPick, false);
        box->Show();
        press("Confim/btn_confirm");
        EXPECT_EQ(p.gameObject().activeSelf(), !overPick);
        EXPECT_EQ(TopMenu::Instance()->idBackWhenHerosPush, overPick ? TopMenu::INDE_SHOP_BACK_TO_SPIN : -1);
        EXPECT_EQ(TopMenu::Instance()->indexTabShop, 2);
        // Empties the dialog stack so that the second pass doesn't start under the shop of the
        // first.
        DialogManager::Instance()->ClearStack();
    }
}

TEST_F(HeroPick, ThreeVideosUnlockAVideoHeroAndAFailedVideoCountsNothing) {
    open(Mode::STORY, 102);
    tap(CS::HulkForm1);
    const std::string child = characterStateChild(CS::HulkForm1);
    // The video loaded at start is watched to its end; no video loads after it.
    root().isTestAds = false;
    // The script that controls whether videos load belongs to the local ads implementation, hence
    // the cast.
    auto ads = std::dynamic_pointer_cast<plat::mobile::LocalAds>(AdsManager::Instance()->ads);
    ASSERT_NE(ads, nullptr);
    // Stops further loading but keeps the video already loaded, so the first press succeeds and
    // the second finds nothing.
    ads->script().rewardedFills = false;
    press("UnlockArea/btn_watchVideo");
    settle(120);
    // The count is stored under the hero's own child key. One of three videos is watched, so the
    // team still holds another hero.
    EXPECT_EQ(Utils::GetDataInt(RootManager::kUnlockCountKey, 0, child), 1);
    EXPECT_EQ(team().size(), 1u);
    EXPECT_NE(team().front(), CS::HulkForm1);

    press("UnlockArea/btn_watchVideo");
    // The longer wait lets the attempt to load a video run out and the message appear; the count
    // must stay at 1.
    settle(400);
    EXPECT_EQ(plat::ui::shownText("Confim/txt_infor"), plat::Localization::translate("NOTLOADEDAD"));
    press("Confim/btn_confirm");
    EXPECT_EQ(Utils::GetDataInt(RootManager::kUnlockCountKey, 0, child), 1);

    // Test ads bring the count to 2 with no waiting, and the hero is still locked. The next press
    // is the third and unlocks it, which also puts it in the team and in the story memory.
    root().isTestAds = true;
    press("UnlockArea/btn_watchVideo");
    EXPECT_EQ(Utils::GetDataInt(RootManager::kUnlockCountKey, 0, child), 2);
    EXPECT_EQ(record(CS::HulkForm1).unlockType, UnlockType::UnlockAds);
    root().isTestAds = true;
    press("UnlockArea/btn_watchVideo");
    EXPECT_EQ(record(CS::HulkForm1).unlockType, UnlockType::None);
    EXPECT_EQ(team(), std::vector<CS>{CS::HulkForm1});
    EXPECT_EQ(DataUtils::tempCharacterStory.get(), CS::HulkForm1);
    EXPECT_EQ(DialogManager::Instance()->unlockCharacter->characterStateBuy, CS::HulkForm1);
}

TEST_F(HeroPick, FightDependsOnWhoOpenedThePick) {
    // The mode is training here as well as in the last part, where index 108 does start a fight,
    // so the index alone makes the difference.
    for (int index : {-1, 106, 107}) {
        SCOPED_TRACE(index);
        open(Mode::TRANINING, index);
        press("HeroesSelectedManager/btn_fight");
        // Gives a scene change time to happen before checking that the home scene is still active.
        settle(30);
        EXPECT_EQ(engine().scenes().activeScene().buildIndex, GameScenes::kHome);
    }
    ModeManagerUI& modes = *home()->modeManagerUI.get();
    // Both story indexes lead to the map: the pick closes, the story panel opens, and the top menu
    // gets a new title and a back type.
    for (int index : {102, 103}) {
        SCOPED_TRACE(index);
        open(Mode::STORY, index);
        press("HeroesSelectedManager/btn_fight");
        EXPECT_EQ(TopMenu::Instance()->title, TopMenu::key_Map);
        EXPECT_EQ(TopMenu::Instance()->typeBack, DataUtils::TypeBack::SCENE);
        EXPECT_TRUE(modes.storyManager->gameObject().activeInHierarchy());
        EXPECT_FALSE(pick().gameObject().activeInHierarchy());
    }
    // Both tournament indexes open the tournament panel and tell the top menu to return there when
    // no dialog is open.
    for (int index : {104, 105}) {
        SCOPED_TRACE(index);
        open(Mode::TOURMENT, index);
        press("HeroesSelectedManager/btn_fight");
        EXPECT_EQ(TopMenu::Instance()->title, TopMenu::key_Tournament);
        EXPECT_EQ(TopMenu::Instance()->whenBackNoDialog, TopMenu::INDEX_TOURNAMENT);
        EXPECT_TRUE(modes.tournament->gameObject().activeInHierarchy());
    }

    open(Mode::TRANINING, 108);
    const CS picked = shown();
    press("HeroesSelectedManager/btn_fight");
    EXPECT_EQ(team(), std::vector<CS>{picked});
    // Starting a training fight also chooses one enemy, which must be a hero the player owns. This
    // is checked before the scene changes.
    ASSERT_EQ(DataUtils::enemyStates->size(), 1u);
    EXPECT_EQ(record(DataUtils::enemyStates->front()).unlockType, UnlockType::None);
    // Steps until the fight scene is active, with a limit so that a failed load ends in the check
    // below.
    for (int i = 0; i < 3000 && engine().scenes().activeScene().name != GameScenes::kInGameName; ++i) driver().step();
    EXPECT_EQ(engine().scenes().activeScene().name, GameScenes::kInGameName);
}

}  // namespace
