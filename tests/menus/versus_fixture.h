/*
 * Drives the versus select the way a player does, by pressing interface paths, and reads the
 * result back from the shown texts and the game's shared state. openVersus has to run first, since
 * the panel and the dialogs are looked up from the running home scene. Grid helpers turn a hero
 * into its list index, then into a row and a cell path, and scroll that row into view before
 * anything is pressed. Each press is followed by a few settled frames, so the checks see the
 * updated screen.
 */
#pragma once
// The home scene with the versus select opened through mode selection (Play, the versus tab,
// Next), with helpers to tap grid cells by hero and to read the two cards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataUtils.h"
#include "core/DialogManager.h"
#include "core/InforCharacter.h"
#include "home_fixture.h"
#include "menus/DialogPowerUp.h"
#include "menus/ModeManagerUI.h"
#include "menus/UnlockCharacterVersus.h"
#include "menus/VersusManagerUI.h"
#include "menus/VesusCell.h"
#include "platform/app/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/loc/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/UiQuery.h"

namespace gametest {

class VersusFixture : public HomeFixture {
protected:
    // The clock is shared by the whole process, so it goes back to system time before the base
    // cleanup. Otherwise a test that replaced it would pass its time on to the next one.
    void TearDown() override {
        plat::Clock::useSystem();
        HomeFixture::TearDown();
    }
    // Home, then Play, the versus tab and Next.
    VersusManagerUI& openVersus() {
        bootHome();
        root().isTestAds = true;
        // The order is fixed, as each press needs the screen opened by the one before. Failures
        // are recorded with EXPECT because ASSERT cannot be used in a function that returns a
        // value.
        for (const char* path : {"HomeCanvas/btn_start", "SelectModeCanvas/tabVersus", "SelectModeCanvas/btn_Next"}) {
            const plat::ui::PressResult pressed = plat::ui::press(path);
            EXPECT_TRUE(pressed) << path << ": " << pressed.reason;
            settle(10);
        }
        EXPECT_TRUE(panel().gameObject().activeInHierarchy());
        return panel();
    }
    // The panel is looked up on each call, so it is the current one after the home scene is
    // reloaded. A reference kept from before a reload must not be used.
    static VersusManagerUI& panel() { return *home()->modeManagerUI->versusManager; }
    static DialogPowerUp& boosts() { return *DialogManager::Instance()->dialogPowerUp->getComponent<DialogPowerUp>(); }
    static UnlockCharacterVersus& locked() {
        return *DialogManager::Instance()->unlockCharacterVersus->getComponent<UnlockCharacterVersus>();
    }
    // A missing dialog counts as closed, and so does an active one under a hidden parent.
    static bool open(const plat::Ref<plat::GameObject>& dialog) { return dialog && dialog->activeInHierarchy(); }
    // Gives the first match, or -1 when the hero is not listed. The list is ordered by lock state,
    // so an index should not be kept across an unlock.
    static int indexOf(CharacterState hero) {
        const auto& list = panel().listHeros;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]->id == hero) return static_cast<int>(i);
        return -1;
    }
    // The path of hero's cell; its row is scrolled into view first.
    std::string cellPath(CharacterState hero) {
        const int i = indexOf(hero);
        EXPECT_GE(i, 0) << characterStateName(hero) << " is not in the grid";
        // With five cells per row, entry 7 is in row 1, whose first entry is 5, and the path
        // becomes "Cell 5 to 9/Hero2".
        const int row = i / VersusManagerUI::kCellsPerRow;
        const int first = row * VersusManagerUI::kCellsPerRow;
        panel().vScroller->jumpToDataIndex(row);
        settle(2);
        return "Cell " + std::to_string(first) + " to " + std::to_string(first + VersusManagerUI::kCellsPerRow - 1) +
               "/Hero" + std::to_string(i - first);
    }
    // Scrolls the grid as a side effect and returns null when the cell is not found.
    VesusCell* cell(CharacterState hero) {
        plat::GameObject* o = plat::ui::find(cellPath(hero));
        return o ? o->getComponent<VesusCell>() : nullptr;
    }
    // A failed assert here leaves only this helper, and the calling test goes on.
    void tap(CharacterState hero) {
        const std::string path = cellPath(hero);
        const plat::ui::PressResult pressed = plat::ui::press(path);
        ASSERT_TRUE(pressed) << path << ": " << pressed.reason;
        settle(2);
    }
    void press(const std::string& path) {
        const plat::ui::PressResult pressed = plat::ui::press(path);
        ASSERT_TRUE(pressed) << path << ": " << pressed.reason;
        settle(2);
    }
    // A missing label gives a marker text, so a comparison fails with a readable message.
    static std::string shown(const std::string& path) { return plat::ui::shownText(path).value_or("<none>"); }
    static std::string term(const char* t) { return plat::Localization::translate(t); }
    static bool interactable(const plat::Ref<plat::ui::Button>& b) { return b && b->interactable(); }
    static bool active(const plat::Ref<plat::GameObject>& o) { return o && o->activeInHierarchy(); }
    static bool active(const plat::Ref<plat::ui::Button>& b) { return b && b->gameObject().activeInHierarchy(); }
    // The name on the player's or the CPU's card.
    static std::string card(bool cpu) { return shown(cpu ? "inforCom/txt_name" : "inforPlayer/txt_name"); }
    static std::string heroName(CharacterState hero) { return root().GetIndexInformation(hero)->name; }
};

}  // namespace gametest
