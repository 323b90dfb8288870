/*
 * Drives the hero collection screen through its own controls and checks the unlock area, the grid,
 * the purse and what is saved. A typical test opens the screen, selects a hero with OnButtonClick,
 * presses a control by its path and then reads the live hero record and the global coin and gem
 * amounts, so a record changed by hand must be set before the screen reads it. Tests of saved data
 * call restartGame and then boot, in that order, because boot fetches the screen and grid pointers
 * afresh.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/DataUtils.h"
#include "core/DialogManager.h"
#include "core/QuestEmpty.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "core/game_state_fixture.h"
#include "menus/HeroGrid.h"
#include "menus/HeroesManager.h"
#include "menus/HerosCell.h"
#include "menus/TopMenu.h"
#include "platform/loc/Localization.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "rewards/DialogUnlockCharacter.h"
#include "rewards/ResutlsDialog.h"
#include "rewards/ShopManager.h"
#include "rewards/SpinManager.h"

namespace {

using CS = CharacterState;

class HeroCollection : public gametest::GameState {
protected:
    void SetUp() override {
        GameState::SetUp();
        boot();
    }
    void boot() {
        bootServices();
        stayInFirstScene();
        root().InitDataCharacter();
        heroes = HeroesManager::Instance();
        ASSERT_NE(heroes, nullptr);
        grid = heroes->grid.get();
        ASSERT_NE(grid, nullptr);
        // With this set, the video tests expect one press to count as a watched video at once,
        // with no ad to wait for.
        root().isTestAds = true;
    }
    // Show is also how a test refreshes the screen: calling it again recounts the owned heroes
    // after their records changed.
    void open() {
        heroes->Show();
        driver().step();
    }
    void press(std::string_view path) {
        auto result = plat::ui::press(path);
        ASSERT_TRUE(result) << path << ": " << result;
    }
    std::string counter(const char* name) {
        // The parameters are read instead of the finished text, so the counts can be checked apart
        // from the language. A missing name yields a marker that matches no number.
        for (const auto& p : grid->txt_Unlock->parameters())
            if (p.name == name) return p.value;
        return "<none>";
    }
    // The one control of the unlock area that shows, or "none".
    std::string shownControl() {
        std::string shown = "none";
        // Folds the visible buttons into one word: the first turns none into its name and a second
        // turns that into several, which further ones leave as it is. A button under a hidden
        // parent does not count.
        for (const auto* b : {&grid->btn_unlocked, &grid->btn_coin, &grid->btn_Gems, &grid->btn_watchVideo,
                              &grid->btn_spineUnlocked, &grid->btn_unlockbydailyReward})
            if ((*b)->gameObject().activeInHierarchy()) shown = shown == "none" ? (*b)->gameObject().name() : "several";
        return shown;
    }
    std::string controlText(const plat::Ref<plat::ui::Button>& b) {
        return b->gameObject().child(0)->getComponent<plat::ui::Text>()->text();
    }
    // Gives the game's own record, not a copy, so a test that writes to it changes what the screen
    // will show. The hero must have a record, since the pointer is dereferenced at once.
    static IndexInformation& record(CS hero) { return *root().GetIndexInformation(hero); }
    // An owned hero is one with nothing left to unlock: unlocking sets the type to None.
    static bool owned(CS hero) { return record(hero).unlockType == UnlockType::None; }
    // The slot of a hero among the rows shown, or null.
    HerosCell* slotOf(CS hero) {
        // Searches only the cells found under the scroller, so a listed hero with no cell there
        // gives null. Cells with no data are passed over.
        std::vector<HerosCell*> cells;
        grid->vScroller->gameObject().getComponentsInChildren<HerosCell>(cells);
        for (HerosCell* c : cells)
            if (c->_data && c->_data->id == hero) return c;
        return nullptr;
    }
    static bool marked(HerosCell* c) { return c->Selected->gameObject().activeInHierarchy(); }

    HeroesManager* heroes = nullptr;
    HeroGrid* grid = nullptr;
};

TEST_F(HeroCollection, TheCounterCountsOwnedHeroes) {
    open();
    const int listed = static_cast<int>(root().GetListToHeros().size());
    EXPECT_EQ(counter("HEROUNLOCKED"), "3");
    EXPECT_EQ(counter("MAXHERO"), std::to_string(listed));
    for (CS h : {CS::HulkForm2, CS::LokiForm1}) root().UnlockedCharacter(h);
    open();
    EXPECT_EQ(counter("HEROUNLOCKED"), "5");
    // With nothing owned the first hero is not counted as owned.
    for (IndexInformation* r : root().GetIndexUnlocked()) r->unlockType = UnlockType::UnlockCoin;
    open();
    EXPECT_EQ(counter("HEROUNLOCKED"), "0");
    EXPECT_EQ(
        grid->txt_Unlock->gameObject().getComponent<plat::ui::Text>()->text(),
        plat::Localization::translate("HEROCOLLECTED", {{"HEROUNLOCKED", "0"}, {"MAXHERO", std::to_string(listed)}}));
}

TEST_F(HeroCollection, TheUnlockAreaShowsOneControlForTheHerosUnlockType) {
    // These records are changed before the screen opens. A spin hero with a target of 0 gets the
    // plain spin text, while ThorForm3 keeps its target and shows 3 of 60.
    record(CS::ThorForm2).unlockType = UnlockType::UnlockBySpin;
    record(CS::ThorForm2).valueUnlock = 0.f;
    record(CS::ThorForm3).numberUsedSpin = 3.f;
    record(CS::SpidermanForm2).numberWatchedAds = 2.f;
    open();
    struct Case {
        CS hero;
        std::string control;
        std::string text;  // of the control's label, when it has one of its own
    };
    // Keep the last two rows together and in this order: the final one checks for the control left
    // by SpidermanForm3.
    const Case cases[] = {
        {CS::IronManForm1, "btn_unlocked", ""},
        {CS::DeadpoolForm2, "btn_coin", "6000"},
        {CS::DeadpoolForm3, "btn_Gems", "150"},
        {CS::SpidermanForm2, "btn_watchVideo",
         plat::Localization::translate("WATCHEDVIDEOUNLOCK", {{"NUMBERWATCHED", "2"}, {"MAXUNLOCK", "5"}})},
        {CS::ThanosForm1, "none", ""},
        {CS::ThorForm3, "btn_spineUnlocked", "<color=green>3</color> /60"},
        {CS::ThorForm2, "btn_spineUnlocked", plat::Localization::translate("SPINTOUNLOCK")},
        {CS::SpidermanForm3, "btn_unlockbydailyReward", ""},
        // Coming soon changes nothing: the controls of the hero shown before stay.
        {CS::BlackWidowForm2, "btn_unlockbydailyReward", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(characterStateName(c.hero));
        heroes->OnButtonClick(c.hero, false);
        EXPECT_EQ(shownControl(), c.control);
        if (c.control == "btn_unlocked") {
            EXPECT_FALSE(grid->btn_unlocked->interactable());
        }
        if (c.text.empty()) continue;
        for (const auto* b : {&grid->btn_coin, &grid->btn_Gems, &grid->btn_watchVideo, &grid->btn_spineUnlocked}) {
            if ((*b)->gameObject().name() == c.control) {
                EXPECT_EQ(controlText(*b), c.text);
            }
        }
    }
}

TEST_F(HeroCollection, SelectingMovesTheMarkWithoutReloadingAndTheSelectedHeroIgnoresTaps) {
    open();
    // A copy, so the indexes 0 and 6 keep meaning the same heroes whatever the grid does to its
    // own list. The hero at 0 is the one selected when the screen opens.
    const std::vector<IndexInformation*> list = grid->listHeros;
    HerosCell* first = slotOf(list[0]->id);
    HerosCell* other = slotOf(list[6]->id);
    ASSERT_TRUE(first && other);
    EXPECT_TRUE(marked(first));
    EXPECT_FALSE(marked(other));
    press(std::string(other->gameObject().parent()->name()) + "/" + other->gameObject().name());
    EXPECT_FALSE(marked(first));
    EXPECT_TRUE(marked(other));
    EXPECT_EQ(grid->currentInfor, list[6]);
    EXPECT_EQ(slotOf(list[6]->id), other);  // the same rows: no reload
    // Cleared as a probe: a tap on the selected hero that was handled would set this again, so
    // null afterwards shows the tap was ignored.
    grid->currentInfor = nullptr;
    press(std::string(other->gameObject().parent()->name()) + "/" + other->gameObject().name());
    EXPECT_EQ(grid->currentInfor, nullptr);
}

TEST_F(HeroCollection, ACoinUnlockChargesTheExactPriceCelebratesAndMovesTheHeroAmongTheOwned) {
    open();
    DataUtils::Coin = 6000;
    heroes->OnButtonClick(CS::DeadpoolForm2, false);
    grid->vScroller->setScrollPosition(200);
    press("UnlockArea/btn_coin");
    EXPECT_TRUE(plat::ui::isShown("Confirm/childConfirm"));
    press("childConfirm/btn_confirm");
    EXPECT_EQ(DataUtils::Coin.get(), 0);
    EXPECT_TRUE(owned(CS::DeadpoolForm2));
    EXPECT_TRUE(Utils::GetDataBool(RootManager::kUnlockedKey, false, characterStateChild(CS::DeadpoolForm2)));
    EXPECT_EQ(shownControl(), "btn_unlocked");
    EXPECT_TRUE(DialogManager::Instance()->unlockCharacter->isShown());
    EXPECT_EQ(DialogManager::Instance()->unlockCharacter->characterStateBuy, CS::DeadpoolForm2);
    driver().runFor(1.2f);
    EXPECT_EQ(grid->vScroller->scrollPosition(), 0.f);  // back at the top
    // Three heroes were owned and this one makes four, so owned heroes sorted first fill places 0
    // to 3. A hero missing from the list would give the end position and fail as well.
    EXPECT_LT(
        std::find(grid->listHeros.begin(), grid->listHeros.end(), &record(CS::DeadpoolForm2)) - grid->listHeros.begin(),
        4);
    // A second confirm (a stale tap) takes nothing more.
    ResutlsDialog::Instance()->ClickedConfirm();
    heroes->ConfirmHeros();
    EXPECT_EQ(DataUtils::Coin.get(), 0);
    // Both the charge and the unlock were saved.
    DataUtils::Coin = 6000;
    // The 6000 just assigned is there to be lost: after the restart the amount must be the 0 saved
    // with the purchase, not a value left in memory.
    restartGame();
    boot();
    EXPECT_EQ(DataUtils::Coin.get(), 0);
    EXPECT_TRUE(owned(CS::DeadpoolForm2));
}

TEST_F(HeroCollection, ShortOfCoinsOrGemsTheShopOpensOnTheCurrencysTab) {
    open();
    struct Case {
        CS hero;
        const char* button;
        const char* term;
        int tab;
        float fraction = 0;  // a price of a whole amount and this: the whole amount is short
    };
    for (const Case& c : {Case{CS::DeadpoolForm2, "UnlockArea/btn_coin", "NOTENOUGHCOIN", 1},
                          Case{CS::DeadpoolForm3, "UnlockArea/btn_Gems", "NOTENOUGHGEM", 2},
                          Case{CS::DeadpoolForm2, "UnlockArea/btn_coin", "NOTENOUGHCOIN", 1, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << c.term << " " << c.fraction);
        if (c.fraction > 0)
            record(c.hero).valueUnlock = static_cast<float>(HeroGrid::PriceOf(record(c.hero))) + c.fraction;
        // The balance is set to this price less 1. For 6000 that is 5999; for 6000.5 PriceOf gives
        // 6000, one is added, and the player holds 6000 coins, which cover the whole part but not
        // the price.
        const int price = HeroGrid::PriceOf(record(c.hero)) + (c.fraction > 0 ? 1 : 0);
        DataUtils::Coin = c.tab == 1 ? price - 1 : 100000;
        DataUtils::Gem = c.tab == 2 ? price - 1 : 100000;
        // Reset to a value no case expects, so a tab left from the case before cannot pass the
        // check.
        TopMenu::Instance()->indexTabShop = -1;
        heroes->OnButtonClick(c.hero, false);
        press(c.button);
        EXPECT_EQ(plat::ui::shownText("Confirm/txt_infor"), plat::Localization::translate(c.term));
        press("childNotEough/btn_gotShop");
        EXPECT_EQ(TopMenu::Instance()->indexTabShop, c.tab);
        EXPECT_FALSE(owned(c.hero));
        // The shop now opens over the collection: leave it before the next case.
        if (ShopManager* shop = ShopManager::Instance()) shop->OnBackPressed();
        driver().runFrames(30);
    }
}

TEST_F(HeroCollection, AVideoUnlockCountsEachVideoAndSurvivesARestart) {
    open();
    heroes->OnButtonClick(CS::HulkForm1, false);  // three videos
    const std::string child = characterStateChild(CS::HulkForm1);
    for (int watched = 1; watched <= 2; ++watched) {
        press("UnlockArea/btn_watchVideo");
        EXPECT_EQ(Utils::GetDataInt(RootManager::kUnlockCountKey, 0, child), watched);
        EXPECT_EQ(controlText(grid->btn_watchVideo),
                  plat::Localization::translate("WATCHEDVIDEOUNLOCK",
                                                {{"NUMBERWATCHED", std::to_string(watched)}, {"MAXUNLOCK", "3"}}));
    }
    restartGame();
    boot();
    open();
    heroes->OnButtonClick(CS::HulkForm1, false);
    EXPECT_EQ(record(CS::HulkForm1).numberWatchedAds, 2.f);
    EXPECT_FALSE(owned(CS::HulkForm1));
    press("UnlockArea/btn_watchVideo");
    EXPECT_TRUE(owned(CS::HulkForm1));
    EXPECT_EQ(Utils::GetDataInt(RootManager::kUnlockCountKey, 0, child), 3);
    EXPECT_EQ(shownControl(), "btn_unlocked");
    EXPECT_EQ(DialogManager::Instance()->unlockCharacter->characterStateBuy, CS::HulkForm1);
}

TEST_F(HeroCollection, AVideoCountAlreadyAtItsTargetUnlocksWithTheNextVideo) {
    // The saved count is already past the target: an unlock check that asked for exactly 5 would
    // leave this hero locked however many videos followed.
    Utils::SetDataInt(RootManager::kUnlockCountKey, 6, characterStateChild(CS::SpidermanForm2));  // target 5
    root().InitDataCharacter();
    open();
    heroes->OnButtonClick(CS::SpidermanForm2, false);
    press("UnlockArea/btn_watchVideo");
    EXPECT_TRUE(owned(CS::SpidermanForm2));
}

TEST_F(HeroCollection, AfterTheSpinDialogTheUnlockAreaAndGridAreReadAgain) {
    open();
    heroes->OnButtonClick(CS::ThorForm3, false);
    press("UnlockArea/btn_spineUnlocked");
    SpinManager* spin = SpinManager::Instance();
    ASSERT_TRUE(spin->gameObject().activeInHierarchy());
    EXPECT_EQ(TopMenu::Instance()->idBackWhenHerosPush, 107);
    EXPECT_EQ(TopMenu::Instance()->_dialog.get(), spin);
    // Spins were counted while it was open; closing shows the new count.
    record(CS::ThorForm3).numberUsedSpin = 12.f;
    press("SpinManager/Panel/btn_Close");
    EXPECT_EQ(controlText(grid->btn_spineUnlocked), "<color=green>12</color> /60");
    // The spins earned the hero: closing shows it owned, among the owned heroes of the grid.
    press("UnlockArea/btn_spineUnlocked");
    root().UnlockedCharacter(CS::ThorForm3);
    press("SpinManager/Panel/btn_Close");
    EXPECT_EQ(shownControl(), "btn_unlocked");
    const auto at = std::find(grid->listHeros.begin(), grid->listHeros.end(), &record(CS::ThorForm3));
    EXPECT_LT(at - grid->listHeros.begin(), 4);
}

TEST_F(HeroCollection, ClosingRunsTheCloseActionOnce) {
    int closed = 0;
    // The counter is a local taken by reference. The screen is closed twice and the count stays 1,
    // so the action is dropped after its first run and has to be set again for another close.
    heroes->setListernerClose([&closed] { ++closed; });
    open();
    heroes->OnBackPressed();
    open();
    heroes->OnBackPressed();
    EXPECT_EQ(closed, 1);
}

TEST_F(HeroCollection, AHeroBoughtCountsItsPriceTowardTheSpendQuestAndAchievements) {
    using Quest = QuestEmpty::TYPE_QUEST;
    auto counted = [](Quest q) { return Utils::GetDataInt(RootManager::kQuestCounterKey, 0, questTypeName(q)); };
    struct Case {
        CS hero;
        int price;
        bool gems;
    };
    for (const Case c : {Case{CS::DeadpoolForm2, 6000, false}, Case{CS::DeadpoolForm3, 150, true}}) {
        SCOPED_TRACE(characterStateName(c.hero));
        DataUtils::Coin = 20000;
        DataUtils::Gem = 1000;
        // Read before the purchase and compared as differences, because counts saved by the first
        // case are still there in the second. The first adds 6000 to both coin counters, the
        // second 150 to the gem one alone.
        const int gold = counted(Quest::ACHI_SPEND_10000GOLD);
        const int some = counted(Quest::QUEST_SPEND_SOME);
        const int gems = counted(Quest::ACHI_SPEND_100GEMS);
        ASSERT_TRUE(HeroGrid::chargeAndUnlock(record(c.hero)));
        EXPECT_EQ(counted(Quest::ACHI_SPEND_10000GOLD), gold + (c.gems ? 0 : c.price));
        EXPECT_EQ(counted(Quest::QUEST_SPEND_SOME), some + (c.gems ? 0 : c.price));
        EXPECT_EQ(counted(Quest::ACHI_SPEND_100GEMS), gems + (c.gems ? c.price : 0));
    }
}

TEST_F(HeroCollection, APriceIsComparedAsItStandsAndChargedWhole) {
    struct Case {
        float price;
        int coins;
        bool bought;
        int left;
    };
    // The full price is compared, then its whole part charged. 99 coins fall short of 99.5; 100
    // coins cover it and 99 are taken, leaving 1; at exactly 100 nothing is left.
    for (const Case c : {Case{99.5f, 99, false, 99}, Case{99.5f, 100, true, 1}, Case{100.f, 100, true, 0}}) {
        SCOPED_TRACE(testing::Message() << c.price << " with " << c.coins);
        IndexInformation& r = record(CS::CapAmericaForm1);
        // Set again for each case, since a purchase in the case before leaves the hero owned.
        r.unlockType = UnlockType::UnlockCoin;
        r.valueUnlock = c.price;
        DataUtils::Coin = c.coins;
        EXPECT_EQ(HeroGrid::chargeAndUnlock(r), c.bought);
        EXPECT_EQ(DataUtils::Coin.get(), c.left);
    }
}

}  // namespace
