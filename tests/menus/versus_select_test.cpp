// The versus select: the pick phases, re-pick, the random fill at Fight and the grid.
#include <gtest/gtest.h>

#include "core/Utils.h"
#include "menus/TopMenu.h"
#include "platform/ui/Image.h"
#include "versus_fixture.h"

namespace {

using CS = CharacterState;
using gametest::VersusFixture;

class VersusSelect : public VersusFixture {};

// Follows one round through the shared state: a tap in the player phase changes only the card,
// Pick fills the player's team, and a tap in the CPU phase writes the CPU's team directly.
TEST_F(VersusSelect, ThePhasesGoFromThePlayersPickToTheCpusPickToFight) {
    VersusManagerUI& v = openVersus();
    // Player pick: the card shows the grid's first entry (the random one), nothing is stored.
    EXPECT_FALSE(VersusManagerUI::isSelectCPU.get());
    // None stands for the random entry. It comes first in the grid, so a freshly opened card reads
    // as random.
    EXPECT_EQ(v.listHeros.front()->id, CS::None);
    EXPECT_EQ(card(false), term("RANDOM"));
    EXPECT_EQ(shown("VersusManagerUI/btn_pick"), term("BtnPICK"));
    EXPECT_FALSE(interactable(v.btn_Fight));
    EXPECT_TRUE(active(v.selectPlayer));
    EXPECT_FALSE(active(v.selectedEmemy));

    // A tap only shows the hero.
    tap(CS::IronManForm1);
    EXPECT_EQ(card(false), heroName(CS::IronManForm1));
    EXPECT_TRUE(DataUtils::characterStates->empty());
    EXPECT_EQ(cell(CS::IronManForm1)->Selected->sprite(), VesusCell::kSelectedPlayer);
    EXPECT_TRUE(cell(CS::IronManForm1)->Selected->gameObject().activeSelf());

    // Pick stores it and moves to the CPU, which starts on the grid's first entry.
    press("VersusManagerUI/btn_pick");
    EXPECT_TRUE(VersusManagerUI::isSelectCPU.get());
    EXPECT_EQ(DataUtils::characterStates.get(), std::vector<CS>{CS::IronManForm1});
    EXPECT_EQ(DataUtils::enemyStates.get(), std::vector<CS>{CS::None});
    // The picked team is also kept in tempCharacterVersus, from which ScrollList later finds the
    // row to scroll to.
    EXPECT_EQ(DataUtils::tempCharacterVersus.get(), std::vector<CS>{CS::IronManForm1});
    EXPECT_EQ(shown("VersusManagerUI/btn_pick"), term("REPICK"));
    // Fight becomes usable as soon as the player's pick is stored. The CPU may stay on the random
    // entry, because Fight draws a hero for it.
    EXPECT_TRUE(interactable(v.btn_Fight));
    EXPECT_FALSE(active(v.selectPlayer));
    EXPECT_TRUE(active(v.selectedEmemy));
    EXPECT_EQ(card(false), heroName(CS::IronManForm1));
    EXPECT_EQ(card(true), term("RANDOM"));

    // CPU pick: a tap stores the CPU's hero; the player's own hero may be the CPU's too.
    tap(CS::SpidermanForm1);
    EXPECT_EQ(DataUtils::enemyStates.get(), std::vector<CS>{CS::SpidermanForm1});
    EXPECT_EQ(card(true), heroName(CS::SpidermanForm1));
    EXPECT_EQ(cell(CS::SpidermanForm1)->Selected->sprite(), VesusCell::kSelectedCpu);
    tap(CS::IronManForm1);
    EXPECT_EQ(DataUtils::enemyStates.get(), std::vector<CS>{CS::IronManForm1});
    EXPECT_EQ(DataUtils::characterStates.get(), std::vector<CS>{CS::IronManForm1});

    // Fight opens the boost dialog and leaves the phase as it is.
    press("VersusManagerUI/btn_Fight");
    EXPECT_TRUE(open(DialogManager::Instance()->dialogPowerUp));
    EXPECT_TRUE(VersusManagerUI::isSelectCPU.get());
}

TEST_F(VersusSelect, ATapOnTheHeroAlreadyInTheActiveTeamIsIgnored) {
    openVersus();
    tap(CS::IronManForm1);
    press("VersusManagerUI/btn_pick");
    tap(CS::DeadpoolForm1);
    // The cursor is moved away by hand so that an ignored tap can be told from a handled one: a
    // handled tap would put it back on DeadpoolForm1.
    DataUtils::currentVersus = CS::SpidermanForm1;
    tap(CS::DeadpoolForm1);  // already the CPU's: the cursor stays where it was
    EXPECT_EQ(DataUtils::currentVersus.get(), CS::SpidermanForm1);
    EXPECT_EQ(DataUtils::enemyStates.get(), std::vector<CS>{CS::DeadpoolForm1});
}

TEST_F(VersusSelect, RePickAsksAndYesStartsOverWhileNoKeepsBothPicks) {
    VersusManagerUI& v = openVersus();
    tap(CS::DeadpoolForm1);
    press("VersusManagerUI/btn_pick");
    tap(CS::SpidermanForm1);

    // In the CPU phase the same button means re-pick. It only asks, and both teams must stay
    // untouched until the answer.
    press("VersusManagerUI/btn_pick");
    EXPECT_EQ(shown("YesNo/txt_inforYesno"), term("REPICK_ALERT"));
    press("YesNo/btn_no");
    EXPECT_TRUE(VersusManagerUI::isSelectCPU.get());
    EXPECT_EQ(DataUtils::characterStates.get(), std::vector<CS>{CS::DeadpoolForm1});
    EXPECT_EQ(DataUtils::enemyStates.get(), std::vector<CS>{CS::SpidermanForm1});
    EXPECT_EQ(TopMenu::Instance()->title, TopMenu::key_VERSUS);

    // The question is asked a second time, since No has closed it. Yes has to clear both teams and
    // the temporary copy, or the next round would begin with old picks.
    press("VersusManagerUI/btn_pick");
    press("YesNo/btn_yes");
    EXPECT_FALSE(VersusManagerUI::isSelectCPU.get());
    EXPECT_TRUE(DataUtils::characterStates->empty());
    EXPECT_TRUE(DataUtils::enemyStates->empty());
    EXPECT_TRUE(DataUtils::tempCharacterVersus->empty());
    EXPECT_FALSE(interactable(v.btn_Fight));
    EXPECT_EQ(shown("VersusManagerUI/btn_pick"), term("BtnPick"));
    EXPECT_TRUE(active(v.selectPlayer));
    EXPECT_FALSE(active(v.selectedEmemy));
    EXPECT_EQ(card(false), term("RANDOM"));

    // And the new round works as the first.
    tap(CS::SpidermanForm1);
    press("VersusManagerUI/btn_pick");
    EXPECT_EQ(DataUtils::characterStates.get(), std::vector<CS>{CS::SpidermanForm1});
}

TEST_F(VersusSelect, FightDrawsAnUnlockedHeroForTheRandomEntryAndForASideLeftEmpty) {
    VersusManagerUI& v = openVersus();
    struct Case {
        const char* name;
        std::vector<CS> player, cpu;
    };
    // A side can lack a hero in two ways: it holds the random entry None, or its list is empty.
    // The last two cases pair such a side with a chosen hero, which the draw must not replace.
    const Case cases[] = {
        {"both random", {CS::None}, {CS::None}},
        {"both empty", {}, {}},
        {"player chosen, CPU empty", {CS::IronManForm1}, {}},
        {"player random, CPU chosen", {CS::None}, {CS::SpidermanForm1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataUtils::characterStates = c.player;
        DataUtils::enemyStates = c.cpu;
        // The teams are written straight into the shared state and the handler is called directly,
        // because an empty side cannot be pressed together on the screen with Fight usable.
        v.ClickVersus();
        // The drawn hero is random, so the test checks what must hold for any draw: one hero on
        // each side, not None, and unlocked.
        for (const std::vector<CS>* team : {&DataUtils::characterStates.get(), &DataUtils::enemyStates.get()}) {
            ASSERT_EQ(team->size(), 1u);
            EXPECT_NE(team->front(), CS::None);
            EXPECT_EQ(root().GetIndexInformation(team->front())->unlockType, UnlockType::None);
        }
        // front() may not be called on an empty vector, so emptiness is tested first. Only a side
        // with a real choice is compared with its hero.
        if (!c.player.empty() && c.player.front() != CS::None) {
            EXPECT_EQ(DataUtils::characterStates->front(), c.player.front());
        }
        if (!c.cpu.empty() && c.cpu.front() != CS::None) {
            EXPECT_EQ(DataUtils::enemyStates->front(), c.cpu.front());
        }
        EXPECT_TRUE(open(DialogManager::Instance()->dialogPowerUp));
    }
}

TEST_F(VersusSelect, PickIgnoresALockedHeroAndATapOnItOpensTheLockedHeroDialog) {
    VersusManagerUI& v = openVersus();
    tap(CS::IronManForm1);
    tap(CS::HulkForm1);
    EXPECT_TRUE(open(DialogManager::Instance()->unlockCharacterVersus));
    EXPECT_EQ(card(false), heroName(CS::IronManForm1)) << "the card keeps the hero shown before";
    // The locked hero is made the current one by hand, since the tap left the card on
    // IronManForm1. Calling Pick directly then tests its own check on the lock.
    v.currentInfor = root().GetIndexInformation(CS::HulkForm1);
    v.Pick();
    EXPECT_TRUE(DataUtils::characterStates->empty());
    EXPECT_FALSE(VersusManagerUI::isSelectCPU.get());
}

TEST_F(VersusSelect, TheGridListsOwnedThenTrialThenOtherLockedHeroesAndHidesCellsPastTheEnd) {
    VersusManagerUI& v = openVersus();
    int group = 0;
    for (const IndexInformation* r : v.listHeros) {
        // The heroes are ranked 0 for owned, 1 for trial and 2 for other locked ones, and the rank
        // may not fall along the list. An order of 0, 0, 1, 2 passes, while 0, 2, 1 fails at the
        // last entry.
        const int g = r->unlockType == UnlockType::None ? 0 : (r->isTrialAds ? 1 : 2);
        EXPECT_GE(g, group) << characterStateName(r->id);
        group = g;
    }
    const int n = static_cast<int>(v.listHeros.size());
    // Rounds up to whole rows of five: 23 entries give (23 + 4) / 5 = 5 rows.
    const int rows = (n + 4) / 5;
    EXPECT_EQ(v.vScroller->numberOfCells(), rows);
    v.vScroller->jumpToDataIndex(rows - 1);
    settle(2);
    // The row's name covers a full row even when the list ends inside it. With 23 entries the last
    // row is "Cell 20 to 24", where Hero0 to Hero2 are shown and Hero3 and Hero4 are hidden.
    const std::string last = "Cell " + std::to_string((rows - 1) * 5) + " to " + std::to_string(rows * 5 - 1);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(plat::ui::isShown(last + "/Hero" + std::to_string(i)), (rows - 1) * 5 + i < n) << i;
    // The trial badge shows on trial heroes while no cooldown runs.
    EXPECT_TRUE(cell(CS::DeadpoolForm2)->typeTrails->activeSelf());
    // HulkForm1 is locked too, but is unlocked by videos and not by a trial, so it must not carry
    // the badge.
    EXPECT_FALSE(cell(CS::HulkForm1)->typeTrails->activeSelf());
}

TEST_F(VersusSelect, ThePlayersHeroScrollsTheGridOnlyFromTheFourthRow) {
    VersusManagerUI& v = openVersus();
    // Every hero owned, so that any entry may be the player's.
    for (IndexInformation* r : root()._listCharacter) r->unlockType = UnlockType::None;
    // The lock types were changed directly in the records, so the visible cells have to be
    // refreshed to match them.
    v.RefreshActiveCellViews();
    settle(2);
    struct Case {
        int entry;
        int topRow;
    };
    // With five entries per row, entry 14 is in row 2 and leaves the grid at the top. Entries 15
    // and 19 are in row 3 and bring row 2 to the top, and entry 22 in row 4 brings row 3. From the
    // fourth row on, one row stays visible above the hero's.
    for (const Case c : {Case{0, 0}, Case{14, 0}, Case{15, 2}, Case{19, 2}, Case{22, 3}}) {
        SCOPED_TRACE(c.entry);
        DataUtils::tempCharacterVersus = std::vector<CS>{v.listHeros[static_cast<size_t>(c.entry)]->id};
        // Each case starts from a scrolled position, so the entries that expect the top prove that
        // the grid moves back there and does not just stay.
        v.vScroller->setScrollPosition(300);
        v.ScrollList();
        // The scroll gets time to finish before its position is read, and the check allows a
        // difference of 1.
        driver().runFor(1.5f);
        EXPECT_NEAR(v.vScroller->scrollPosition(), static_cast<float>(c.topRow) * VersusManagerUI::kRowHeight, 1.f);
    }
}

TEST_F(VersusSelect, AVersusFightComesBackToTheVersusSelectInPlayerPick) {
    openVersus();
    tap(CS::IronManForm1);
    press("VersusManagerUI/btn_pick");
    // No fight is played here. The value a versus fight would leave is set by hand as the mode's
    // number plus one, and the reloaded home uses it to reopen the select.
    DataUtils::keyPopup_Back = static_cast<int>(DataUtils::TYPE_MODE::VERSUS) + 1;
    reloadHome();
    settle(10);
    EXPECT_EQ(shownCanvas(), "mode");
    // The panel is fetched again after the reload. The pick stored before it has to be gone, so
    // that the new round starts with an empty team.
    EXPECT_TRUE(panel().gameObject().activeInHierarchy());
    EXPECT_FALSE(VersusManagerUI::isSelectCPU.get());
    EXPECT_TRUE(DataUtils::characterStates->empty());
    EXPECT_EQ(TopMenu::Instance()->title, TopMenu::key_VERSUS);
}

}  // namespace
