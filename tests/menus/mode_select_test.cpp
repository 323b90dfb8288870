/*
 * Walks from the home screen through select mode into each mode's first screen, and checks the
 * reward panel both there and on its own. ModeSelect presses the real buttons of a booted game, so
 * saved data is written before the boot and DataUtils values are set at the point where the
 * screens would otherwise overwrite them. RewardPanel builds just the panel on an empty canvas and
 * feeds it hand-made rows. Both follow the chosen level through the same places: the stored level,
 * the level kept for each mode and type_AI.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/MessengeDialog.h"
#include "core/RootManager.h"
#include "core/TournamentJson.h"
#include "core/Utils.h"
#include "home_fixture.h"
#include "menus/HeroesSelectedManager.h"
#include "menus/ModeManagerUI.h"
#include "menus/RewardModeUI.h"
#include "menus/SelectModeUI.h"
#include "menus/StoryManager.h"
#include "menus/TabMode.h"
#include "menus/TournamentManagerUI.h"
#include "menus/VersusManagerUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"

namespace {

using Mode = DataUtils::TYPE_MODE;
using AI = DataUtils::TYPE_AI;
using Team = DataUtils::TYPE_CHARACTER_MODE;

// Does not boot in SetUp, because most tests first restart the game or save data that the boot has
// to find.
class ModeSelect : public gametest::HomeFixture {
protected:
    void press(const std::string& path) {
        // The result is kept so that a failure can print its reason without pressing a second
        // time.
        auto pressed = plat::ui::press(path);
        ASSERT_TRUE(pressed) << path << ": " << pressed;
        settle(10);  // past the fades (the level picker's takes 0.1 s)
    }
    // Home -> select mode -> the tab of a mode.
    void openTab(const char* tab) {
        // The start button has to come first: the tabs belong to the select canvas it opens.
        press("btn_start");
        press(tab);
    }
    // These accessors look the objects up at each call, since tests restart the game between rows.
    // They need a booted home screen, as home() is used without a null check.
    SelectModeUI& select() { return *home()->selectModeUI(); }
    ModeManagerUI& manager() { return *home()->modeManagerUI; }
    RewardModeUI& rewards() { return *select().rewardModeUI; }
    // Which mode panel is up: "story", "versus", "tournament", "heroes" (or several, or none).
    std::string shownPanel() {
        // Joins all visible panels, so two left open together give a text such as "story+heroes"
        // and fail the comparison with a single name.
        std::string shown;
        auto add = [&shown](bool on, const char* name) {
            if (on) shown += (shown.empty() ? "" : "+") + std::string(name);
        };
        ModeManagerUI& m = manager();
        add(m.storyManager->gameObject().activeInHierarchy(), "story");
        add(m.versusManager->gameObject().activeInHierarchy(), "versus");
        add(m.tournament->gameObject().activeInHierarchy(), "tournament");
        add(m.heroesSelectedManager->gameObject().activeInHierarchy(), "heroes");
        return shown.empty() ? "none" : shown;
    }
    // Saves a full bracket: team 0 is the player and the first half of the ids stands on the left,
    // so with 8 teams 0 to 3 would be left and 4 to 7 right.
    static void saveBracket() {
        std::vector<TournamentEmpty> teams(TournamentJson::kTeams);
        for (int i = 0; i < TournamentJson::kTeams; ++i) {
            teams[static_cast<size_t>(i)].idTeam = i;
            teams[static_cast<size_t>(i)].idCharacter = CharacterState::ThorForm1;
            teams[static_cast<size_t>(i)].isLeft = i < TournamentJson::kTeams / 2;
            teams[static_cast<size_t>(i)].isPlayer = i == 0;
        }
        Utils::SetDataString(RootManager::kTournamentKey, TournamentJson::write(teams));
    }
    static bool bracketSaved() { return Utils::isHashkeyData(RootManager::kTournamentKey); }
};

// Each row is a whole trip from a restarted game to the screen behind Next. The training row shows
// that the pick's index and the back index are separate: the hero pick is opened with 108, but the
// bar holds -1.
TEST_F(ModeSelect, NextOpensEachModesFirstScreenThroughTheButtons) {
    struct Case {
        const char* name;
        const char* tab;
        bool seenHeroPick;  // the story hero pick was shown once before
        bool bracket;       // a tournament is saved
        Team team;
        std::string panel;
        // Left at -1 for the other panels, where it is not compared.
        int indexSelected;  // of the hero pick, when it is the panel
        std::string title;
        int whenBack;
        AI typeAI;
    };
    const Case cases[] = {
        // Next titles the story hero pick "Hero Select"; the pick shows itself as "Heros".
        {"first story", "tabStory", false, false, Team::ONEVSONE, "heroes", 102, "Heros", 102, AI::NORMAL},
        {"later story", "tabStory", true, false, Team::ONEVSONE, "story", -1, "MAP", -1, AI::NORMAL},
        {"versus 1v1", "tabVersus", false, false, Team::ONEVSONE, "versus", -1, "VERSUS", -1, AI::HARD},
        {"versus 3v3", "tabVersus", false, false, Team::MUTILVSMUTIL, "versus", -1, "VERSUS", -1, AI::NORMAL},
        {"new tournament", "tabTournament", false, false, Team::ONEVSONE, "heroes", 104, "Heros", 104, AI::EXTTREME},
        {"saved tournament", "tabTournament", false, true, Team::ONEVSONE, "tournament", -1, "Tournament", 101,
         AI::EXTTREME},
        {"training", "tabTranining", false, false, Team::MUTILVSMUTIL, "heroes", 108, "Heros", -1, AI::NORMAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restartGame();
        // The saved values are written between the restart and the boot, so the starting game
        // already finds them.
        if (c.seenHeroPick) Utils::SetDataBool(SelectModeUI::kViewHeroFightKey, true);
        if (c.bracket) saveBracket();
        // Level 3 is the highest of the four, which is why both tournament rows expect EXTTREME.
        Utils::SetInt(RewardModeUI::kTournamentLevelKey, 3);
        bootHome();
        // The two team sizes get different levels so that the result shows which one Next used:
        // HARD for 1v1, NORMAL for 3v3.
        DataUtils::typeAI_Versus_1vs1 = AI::HARD;
        DataUtils::typeAI_Versus_3vs3 = AI::NORMAL;
        // WIN is a marker: continuing a saved tournament has to reset it to NONE, while a new one
        // still shows WIN at the hero pick.
        TournamentManagerUI::match_state = TournamentManagerUI::STATE_TOUR::WIN;
        openTab(c.tab);
        // The team size comes from the screens after this one; story and training start 1v1.
        DataUtils::type_character_mode = c.team;
        // Set after the tab is open, because opening a tab already fills type_AI. The versus 1v1
        // and tournament rows thus prove that Next puts the mode's level in again.
        DataUtils::type_AI = AI::NORMAL;  // what story and training keep
        press("btn_Next");
        EXPECT_EQ(shownCanvas(), "mode");
        EXPECT_EQ(shownPanel(), c.panel);
        if (c.panel == "heroes") {
            EXPECT_EQ(manager().heroesSelectedManager->indexSelected, c.indexSelected);
        }
        EXPECT_EQ(top().title, c.title);
        EXPECT_EQ(top().whenBackNoDialog, c.whenBack);
        EXPECT_EQ(DataUtils::type_AI.get(), c.typeAI);
        // Reads as "a story row implies the key": for every other tab the second half is true and
        // nothing is asked.
        EXPECT_TRUE(Utils::isHashkeyData(SelectModeUI::kViewHeroFightKey) || std::string(c.tab) != "tabStory")
            << "a story Next marks the hero pick as seen";
        if (std::string(c.tab) == "tabTournament") {
            EXPECT_EQ(TournamentManagerUI::match_state.get(),
                      c.bracket ? TournamentManagerUI::STATE_TOUR::NONE : TournamentManagerUI::STATE_TOUR::WIN);
            // Next neither writes a bracket for a new tournament nor drops a saved one.
            EXPECT_EQ(bracketSaved(), c.bracket);
        }
        // The row went in with MUTILVSMUTIL, so Next itself has to bring training back to one
        // against one.
        if (std::string(c.tab) == "tabTranining") {
            EXPECT_EQ(DataUtils::type_character_mode.get(), Team::ONEVSONE);
        }
    }
}

// Starts with level 1 stored. Without a bracket, picking hard changes type_AI at once, but the
// stored value stays 1 until Next writes 2; with a bracket the picker is left alone and Next must
// keep the 1.
TEST_F(ModeSelect, ANewTournamentStoresTheChosenLevelASavedOneStoresNothing) {
    for (bool bracket : {false, true}) {
        SCOPED_TRACE(bracket);
        restartGame();
        Utils::SetInt(RewardModeUI::kTournamentLevelKey, 1);
        if (bracket) saveBracket();
        bootHome();
        openTab("tabTournament");
        EXPECT_EQ(DataUtils::type_AI.get(), AI::NORMAL) << "the stored level is the tournament's";
        if (!bracket) {
            press("btn_clickedAI");
            press("btn_hard");
            EXPECT_EQ(Utils::GetInt(RewardModeUI::kTournamentLevelKey, 0), 1) << "stored only by Next";
            EXPECT_EQ(DataUtils::type_AI.get(), AI::HARD);
        }
        press("btn_Next");
        // The default of -1 makes a missing key fail in both cases.
        EXPECT_EQ(Utils::GetInt(RewardModeUI::kTournamentLevelKey, -1), bracket ? 1 : 2);
    }
}

TEST_F(ModeSelect, TabsSwitchTheNameTheDescriptionThePointerAndTheRewardPanel) {
    bootHome();
    struct Case {
        const char* tab;
        std::string name;
        std::string description;
        std::string arrow;
        bool rewards;
    };
    // Story comes last, so its row is also a real change of tab and does not rest on what the
    // screen shows when it opens.
    const Case cases[] = {
        {"tabVersus", "MODE1", "INFORMODEVERSUS", "arrow_mode_1", true},
        {"tabTranining", "MODE3", "INFORMODETRAINING", "arrow_mode_3", false},
        {"tabTournament", "MODE2", "INFORMODETOURNAMENT", "arrow_mode_2", true},
        {"tabStory", "MODE0", "INFORMODESTORY", "arrow_mode_0", true},
    };
    press("btn_start");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        press(c.tab);
        EXPECT_EQ(select().txt_name->term(), c.name);
        EXPECT_EQ(select().txt_content->term(), c.description);
        EXPECT_EQ(select().img_Arrow->sprite(), c.arrow);
        EXPECT_EQ(rewards().gameObject().activeInHierarchy(), c.rewards);
        const TabMode* tabs[] = {select().tabStory.get(), select().tabVersus.get(), select().tabTournament.get(),
                                 select().tabTranining.get()};
        // All four tabs are checked after each press, so the one chosen before must have gone back
        // to its small, grey look.
        for (const TabMode* tab : tabs) {
            const bool chosen = tab->gameObject().name() == c.tab;
            EXPECT_EQ(tab->isSelected, chosen) << tab->gameObject().name();
            EXPECT_FLOAT_EQ(tab->imgBtn->gameObject().transform().localScale().x, chosen ? 1.f : 0.9f);
            EXPECT_EQ(tab->imgBtn->material(), chosen ? "" : "grey");
        }
    }
    // Values outside the enum fall back to index 0, the story entry, so the index can be used for
    // a lookup.
    EXPECT_EQ(SelectModeUI::GetIndex(static_cast<Mode>(7)), 0);
    EXPECT_EQ(SelectModeUI::GetIndex(static_cast<Mode>(-1)), 0);
}

// The reward panel on its own, over hand-made reward rows.
class RewardPanel : public gametest::GameState {
protected:
    // The services have to be up and the game held in its first scene before the panel is built;
    // the one frame at the end lets the new objects start.
    void SetUp() override {
        GameState::SetUp();
        bootServices();
        stayInFirstScene();
        plat::GameObject* canvas = plat::GameObject::createUI("Canvas");
        panel = &RewardModeUI::Build(canvas);
        driver().step();
    }
    // Story reads the single shown value, while versus and tournament pick from the list of
    // amounts by level, so a row needs just the part its mode uses.
    static RewardEmpty row(RewardEmpty::TypeReward kind, float shown, std::vector<int> amounts = {}) {
        RewardEmpty r;
        r.typeReward = kind;
        r.valueReward = shown;
        r.detalReward = std::move(amounts);
        return r;
    }
    // What each cell of a layout shows: "-" inactive, "" no amount, else the amount's text.
    static std::vector<std::string> cells(const std::vector<RewardModeUI::RewardItemUI>& items) {
        std::vector<std::string> shown;
        for (const auto& cell : items) {
            // The cell itself is tested before its text, so the text of a hidden cell is never
            // taken for an amount.
            if (!cell.root->activeSelf())
                shown.emplace_back("-");
            else if (!cell.txt_value->gameObject().activeSelf())
                shown.emplace_back("");
            else
                shown.push_back(cell.txt_value->text());
        }
        return shown;
    }
    // Not owned: it points to the object Build made under this test's canvas, and is set anew by
    // SetUp.
    RewardModeUI* panel = nullptr;
};

// Story fills one set of cells, versus and tournament the other, so each row also checks that the
// set it does not use stays hidden.
TEST_F(RewardPanel, CellsShowTheAmountsOfTheModeLevelAndTeamSize) {
    using K = RewardEmpty::TypeReward;
    struct Case {
        const char* name;
        Mode mode;
        Team team;
        AI level;
        std::vector<RewardEmpty> rows;
        std::vector<std::string> story;
        std::vector<std::string> versus;
    };
    const std::vector<std::string> untouched{"-", "-", "-"};
    const Case cases[] = {
        {"story: unknown amounts and plain cells",
         Mode::STORY,
         Team::ONEVSONE,
         AI::EASY,
         {row(K::COIN, -1), row(K::GEM, 1.5f), row(K::CHARATER, 3)},
         {"???", "1.5", ""},
         untouched},
        {"story: whole amounts",
         Mode::STORY,
         Team::ONEVSONE,
         AI::EASY,
         {row(K::COIN, 100)},
         {"100", "-", "-"},
         untouched},
        {"versus 1v1 at its level",
         Mode::VERSUS,
         Team::ONEVSONE,
         AI::HARD,
         {row(K::COIN, 0, {10, 20, 30, 40}), row(K::NODE, 0, {1, 1, 1, 1})},
         untouched,
         {"30", "", "-"}},
        {"versus 3v3 pays half again, cut to whole",
         Mode::VERSUS,
         Team::MUTILVSMUTIL,
         AI::EASY,
         {row(K::COIN, 0, {15, 20, 30, 40}), row(K::GEM, 0, {1, 2, 3, 4}), row(K::GEM, 0, {3, 3, 3, 3})},
         untouched,
         {"22", "1", "4"}},
        {"a row shorter than the level shows none",
         Mode::TOURMENT,
         Team::ONEVSONE,
         AI::EXTTREME,
         {row(K::COIN, 0, {5, 6}), row(K::GEM, 0, {})},
         untouched,
         {"", "", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One panel serves all rows, so every cell is switched off first; a "-" then means that
        // this row did not turn the cell on.
        for (auto* items : {&panel->rewardItemsStory, &panel->rewardItemsVesusTournament})
            for (auto& cell : *items) cell.root->setActive(false);
        DataUtils::type_mode = c.mode;
        DataUtils::type_character_mode = c.team;
        // The level goes to every place a mode may read it from, so a row need not know which one
        // its mode uses.
        DataUtils::typeAI_Versus_1vs1 = c.level;
        DataUtils::typeAI_Versus_3vs3 = c.level;
        Utils::SetInt(RewardModeUI::kTournamentLevelKey, static_cast<int>(c.level));
        // Show comes after the stored level is written, as it reads that level for the tournament,
        // and before the rewards, which are picked by level.
        panel->Show();
        panel->SetItemReward(SelectModeUI::GetIndex(c.mode), c.rows);
        if (c.mode == Mode::STORY) {
            EXPECT_EQ(DataUtils::type_character_mode.get(), Team::ONEVSONE) << "story is fought one against one";
        }
        EXPECT_EQ(cells(panel->rewardItemsStory), c.story);
        EXPECT_EQ(cells(panel->rewardItemsVesusTournament), c.versus);
        if (c.mode != Mode::STORY) {
            EXPECT_EQ(DataUtils::type_AI.get(), c.level);
            // The list is indexed by the level's number, so its order has to match the enum from
            // EASY to EXTTREME.
            EXPECT_EQ(panel->txt_valueAI->term(),
                      std::vector<std::string>({"Easy", "Normal", "Hard", "Extreme"})[static_cast<size_t>(c.level)]);
        }
    }
}

TEST_F(RewardPanel, TheStoredTournamentLevelIsKeptToTheFourLevels) {
    DataUtils::type_mode = Mode::TOURMENT;
    // Out-of-range values are pulled to the nearer end: 7 becomes EXTTREME and -3 becomes EASY,
    // while 2 is valid and stays HARD.
    for (auto [stored, level] : {std::pair{7, AI::EXTTREME}, std::pair{-3, AI::EASY}, std::pair{2, AI::HARD}}) {
        SCOPED_TRACE(stored);
        Utils::SetInt(RewardModeUI::kTournamentLevelKey, stored);
        panel->Show();
        EXPECT_EQ(DataUtils::typeAI_Tournament_1vs1.get(), level);
        panel->SetItemReward(2, {row(RewardEmpty::TypeReward::COIN, 0, {1, 2, 3, 4})});
        // The amounts 1 to 4 make the cell reveal the index that was used: HARD is index 2 and
        // shows "3".
        EXPECT_EQ(panel->rewardItemsVesusTournament[0].txt_value->text(), std::to_string(static_cast<int>(level) + 1));
        int shownLines = 0;
        // Counts the lit lines and checks the place of each, so a line left on from the level
        // before fails as well.
        for (size_t i = 0; i < panel->lineStar.size(); ++i) {
            if (panel->lineStar[i]->gameObject().activeSelf()) {
                ++shownLines;
                EXPECT_EQ(i, static_cast<size_t>(level));
            }
        }
        EXPECT_EQ(shownLines, 1);
    }
}

TEST_F(RewardPanel, ThePickerOpensAndClosesAgainAndLevelButtonsOutsideVersusAndTournamentOnlyClick) {
    DataUtils::type_mode = Mode::VERSUS;
    panel->SetItemReward(1, {row(RewardEmpty::TypeReward::COIN, 0, {1, 2, 3, 4})});
    // The picker fades, so its alpha is read after 20 frames, when it has reached its end value.
    driver().runFrames(20);
    EXPECT_EQ(panel->bg_popupAI->alpha(), 0.f);
    // The same call opens and closes the picker; the arrow's y scale of -1 marks it as open.
    panel->ShowBgAI();
    driver().runFrames(20);
    EXPECT_EQ(panel->bg_popupAI->alpha(), 1.f);
    EXPECT_TRUE(panel->bg_popupAI->interactable());
    EXPECT_FLOAT_EQ(panel->bg_down->gameObject().transform().localScale().y, -1.f);
    panel->ShowBgAI();
    driver().runFrames(20);
    EXPECT_EQ(panel->bg_popupAI->alpha(), 0.f);
    EXPECT_FALSE(panel->bg_popupAI->interactable());
    EXPECT_FLOAT_EQ(panel->bg_down->gameObject().transform().localScale().y, 1.f);

    // These two modes have no level to choose. All three level fields start at NORMAL, so a click
    // on EXTTREME that reached any of them would show.
    for (Mode mode : {Mode::STORY, Mode::TRANINING}) {
        DataUtils::type_mode = mode;
        DataUtils::type_AI = AI::NORMAL;
        DataUtils::typeAI_Versus_1vs1 = AI::NORMAL;
        DataUtils::typeAI_Tournament_1vs1 = AI::NORMAL;
        panel->ClickChangAILevel(AI::EXTTREME);
        EXPECT_EQ(DataUtils::type_AI.get(), AI::NORMAL);
        EXPECT_EQ(DataUtils::typeAI_Versus_1vs1.get(), AI::NORMAL);
        EXPECT_EQ(DataUtils::typeAI_Tournament_1vs1.get(), AI::NORMAL);
    }
}

// Both answers take the same path up to the question. "No" has to leave level, bracket and hero
// lists as they were; "yes" has to take the new level and clear the rest.
TEST_F(ModeSelect, ChangingTheLevelOfASavedTournamentAsksFirstAndYesDropsIt) {
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        restartGame();
        saveBracket();
        bootHome();
        // Both hero lists are filled after the boot, so that emptying them on "yes" can be seen.
        DataUtils::characterStates = std::vector<CharacterState>{CharacterState::ThorForm1};
        DataUtils::tempCharacterTournament1vs1 = std::vector<CharacterState>{CharacterState::ThorForm1};
        openTab("tabTournament");
        // The test rests on a start at EASY: from HARD, picking hard would be no change.
        ASSERT_EQ(DataUtils::typeAI_Tournament_1vs1.get(), AI::EASY);
        press("btn_clickedAI");
        press("btn_hard");
        MessengeDialog* box = MessengeDialog::Instance();
        ASSERT_TRUE(box && box->gameObject().activeInHierarchy()) << "the question";
        EXPECT_EQ(DataUtils::typeAI_Tournament_1vs1.get(), AI::EASY) << "nothing changes before the answer";
        press(yes ? "YesNo/btn_yes" : "YesNo/btn_no");
        const AI level = yes ? AI::HARD : AI::EASY;
        EXPECT_EQ(DataUtils::typeAI_Tournament_1vs1.get(), level);
        EXPECT_EQ(DataUtils::type_AI.get(), level);
        // The bracket survives exactly when the answer was no.
        EXPECT_EQ(bracketSaved(), !yes);
        EXPECT_EQ(DataUtils::characterStates->empty(), yes);
        EXPECT_EQ(DataUtils::tempCharacterTournament1vs1->empty(), yes);
        EXPECT_TRUE(rewards().lineStar[static_cast<size_t>(level)]->gameObject().activeSelf());
        // Even after "yes" the stored level still reads 0, not the 2 of HARD, because Next was not
        // pressed.
        EXPECT_EQ(Utils::GetInt(RewardModeUI::kTournamentLevelKey, 0), 0) << "the stored level waits for Next";
    }
}

}  // namespace
