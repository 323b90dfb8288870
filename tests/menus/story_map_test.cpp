// The story map: pages, current level, locks, stars, boss portraits, the map list and taps.
#include <gtest/gtest.h>

#include "core/InformationDictionary.h"
#include "menus/ListMiniManager.h"
#include "menus/PagerManager.h"
#include "platform/core/RectTransform.h"
#include "platform/loc/Localization.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PageView.h"
#include "platform/ui/UiQuery.h"
#include "story_fixture.h"

namespace {

using gametest::StoryFixture;

class StoryMap : public StoryFixture {};

// No progress is stored, so the tutorial is still owed; progress() marks it as seen, and tests
// that call it start without it.
TEST_F(StoryMap, ANewGameStartsOnTheFirstMapWithLevelOneCurrentAndTheTutorialOnce) {
    bootHome();
    StoryManager& map = openMap();
    EXPECT_EQ(map.levelUnlock, 1);
    EXPECT_EQ(map.pagerController->txt_name->text(), root().nameStory[0]);
    EXPECT_FALSE(map.pagerController->rootLocked->activeSelf()) << "map 0 is always open";
    EXPECT_TRUE(map.pagerManagers[0]->gameObject().activeSelf());
    EXPECT_FALSE(map.pagerManagers[1]->gameObject().activeSelf());
    Level& first = button(map, 0);
    // Buttons count from 0 and story levels from 1: indexLevel is 18 * map + button + 1, so button
    // 0 of map 0 is level 1.
    EXPECT_EQ(first.dataLevel.indexLevel, 1);
    // Read isLocked with care: it is true on a level that can be played and false on one that
    // can't. Level 1 has it set here, and the grey buttons below do not.
    EXPECT_TRUE(first.dataLevel.isLocked && first.dataLevel.isSelected);
    EXPECT_TRUE(first.imgArrowSelected->activeSelf());
    EXPECT_EQ(stars(first), "---");
    EXPECT_EQ(first.Root->material(), "");
    for (int k = 1; k < 18; ++k) {
        SCOPED_TRACE(k);
        Level& level = button(map, k);
        EXPECT_FALSE(level.dataLevel.isLocked);
        EXPECT_FALSE(level.imgArrowSelected->activeSelf());
        EXPECT_EQ(level.Root->material(), "grey");
        EXPECT_EQ(level.txt_number->text(), std::to_string(k + 1));
    }
    ListMiniManager& list = *map.listMiniManager;
    EXPECT_FALSE(list.locked[0]->activeSelf());
    EXPECT_TRUE(list.locked[1]->activeSelf());
    EXPECT_TRUE(list.selected[0]->activeSelf());
    EXPECT_TRUE(map.tutorialStory->activeSelf());
    ASSERT_TRUE(plat::ui::press("StoryManager/TutorialStory/btn_close"));
    EXPECT_FALSE(map.tutorialStory->activeSelf());

    // A rebuilt home scene keeps nothing of the old map object, so the tutorial stays away only
    // because it was stored as seen.
    reloadHome();
    EXPECT_FALSE(openMap().tutorialStory->activeSelf()) << "shown once";
}

// A chapter's name is its term: the map's title and the list show its words in the language,
// and follow a change of language.
TEST_F(StoryMap, ChapterNamesAreShownInTheLanguage) {
    bootHome();
    plat::Localization::setCurrentLanguage("Vietnamese");
    StoryManager& map = openMap();
    EXPECT_EQ(map.pagerController->txt_name->text(), "Bến cảng");
    ListMiniManager& list = *map.listMiniManager;
    // Guards the loop below, which indexes both lists with the same i.
    ASSERT_EQ(list.txt_Name.size(), root().nameStory.size());
    for (size_t i = 0; i < root().nameStory.size(); ++i) {
        const std::string& name = root().nameStory[i];
        EXPECT_EQ(list.txt_Name[i]->text(), plat::Localization::translate(name));
        // A text equal to its own term would mean that the language has no entry for the chapter.
        EXPECT_NE(list.txt_Name[i]->text(), name) << "chapter " << name << " has no Vietnamese name";
    }
    // The map stays open during the switch, so the title and the list have to refresh themselves
    // without being opened again.
    plat::Localization::setCurrentLanguage("English");
    EXPECT_EQ(map.pagerController->txt_name->text(), "Harbor");
    EXPECT_EQ(list.txt_Name[12]->text(), root().nameStory[12]);
}

TEST_F(StoryMap, AfterLevelEighteenTheSecondMapOpensOnLevelNineteenWithItsBosses) {
    // What winning level 18 stores, through the game root.
    Utils::SetDataInt(RootManager::kLevelUnlockedKey, 18);
    bootHome();
    // The mode and the level tell SetWinGame which win to record, so both are set before the call.
    // Its 2 is the star count, seen below as two filled stars on level 18.
    DataUtils::type_mode = DataUtils::TYPE_MODE::STORY;
    DataUtils::indexLevelStory = 18;
    root().SetWinGame(true, 2, false, 60);
    reloadHome();
    StoryManager& map = openMap();
    EXPECT_EQ(map.levelUnlock, 19);
    EXPECT_EQ(map.GetIndexMapUnlocked(), 1);
    EXPECT_EQ(map.pagerController->txt_name->text(), root().nameStory[1]);
    EXPECT_TRUE(map.listMiniManager->selected[1]->activeSelf());
    Level& first = button(map, 0);
    // The level index runs on across maps, 18 * 1 + 0 + 1 = 19, while the number on the button
    // starts again at 1 on each page.
    EXPECT_EQ(first.dataLevel.indexLevel, 19);
    EXPECT_TRUE(first.dataLevel.isSelected);
    EXPECT_EQ(first.txt_number->text(), "1");
    EXPECT_FALSE(button(map, 1).dataLevel.isLocked);
    auto* avatars = Information::InformationDictionary::Instance();
    // Portraits go two to a map, for its 9th and 18th levels. Map 1 uses entries 2 and 3: button 8
    // is story level 18 + 9 = 27, hence row(27), and button 17 is level 36.
    EXPECT_EQ(map.pagerController->_lstAvatarBoss[2], avatars->GetAvatarWithId(row(27).nameCharacter));
    EXPECT_EQ(button(map, 8).iconBoss->sprite(), map.pagerController->_lstAvatarBoss[2]);
    EXPECT_EQ(button(map, 17).iconBoss->sprite(), map.pagerController->_lstAvatarBoss[3]);
    EXPECT_EQ(button(map, 17).iconBoss->material(), "grey") << "a locked boss greys its portrait";

    // The first map, shown from the list: every level played, 18 with the stars just won.
    map.listMiniManager->Clicked(0);
    EXPECT_EQ(map.pagerController->txt_name->text(), root().nameStory[0]);
    EXPECT_EQ(stars(button(map, 17)), "**-");
    EXPECT_FALSE(button(map, 17).dataLevel.isSelected);
    EXPECT_EQ(button(map, 17).iconBoss->sprite(), map.pagerController->_lstAvatarBoss[1]);
    EXPECT_EQ(button(map, 17).iconBoss->material(), "");
}

TEST_F(StoryMap, StoredStarsAreShownAndAReachedLevelNeverWonShowsNone) {
    progress(3);
    Utils::SetDataInt(RootManager::kLevelStarKey, 3, "1");
    // Level 2 lies below the unlocked level 3, yet its stored -1 must show as three empty stars.
    Utils::SetDataInt(RootManager::kLevelStarKey, -1, "2");
    bootHome();
    StoryManager& map = openMap();
    EXPECT_EQ(stars(button(map, 0)), "***");
    EXPECT_EQ(stars(button(map, 1)), "---");
    EXPECT_TRUE(button(map, 2).dataLevel.isSelected);
    EXPECT_EQ(stars(button(map, 2)), "---");
}

TEST_F(StoryMap, ALockedLevelIgnoresATapAndAPlayableOneOpensItsDialog) {
    progress(2);
    bootHome();
    openMap();
    // No level has index 0, so a locked button that still wrote its level would be noticed.
    DataUtils::indexLevelStory = 0;
    // The press itself succeeds on a locked level; it is the button's handler that does nothing
    // with it.
    ASSERT_TRUE(plat::ui::press("StoryManager/Levels/level_3"));
    EXPECT_EQ(DataUtils::indexLevelStory.get(), 0);
    EXPECT_FALSE(dialogOpen());
    ASSERT_TRUE(plat::ui::press("StoryManager/Levels/level_2"));
    EXPECT_EQ(DataUtils::indexLevelStory.get(), 2);
    EXPECT_TRUE(dialogOpen());
    EXPECT_EQ(plat::ui::shownText("ResultStoryDialog/Panel/txt_nameEnemy").value_or(""), row(2).strName);
    // Another level while it is open: it opens again for that level.
    button(*home()->modeManagerUI->storyManager, 0).ClickedButtonLevel();
    EXPECT_EQ(DataUtils::indexLevelStory.get(), 1);
    EXPECT_EQ(plat::ui::shownText("ResultStoryDialog/Panel/txt_nameEnemy").value_or(""), row(1).strName);
}

TEST_F(StoryMap, TheMapListScrollsToTheHighestOpenMap) {
    struct Case {
        int highestOpen;
        int page;
    };
    // Up to map 3 the page equals the map's index; from map 4 it is the index less 3, so 4 gives
    // page 1 and 5 gives page 2.
    for (const Case c : {Case{0, 0}, Case{2, 2}, Case{3, 3}, Case{4, 1}, Case{5, 2}}) {
        SCOPED_TRACE(c.highestOpen);
        restartGame();
        // The unlocked level is the first one of the highest open map, and the second argument is
        // a count: for map 4 that is level 73 with five chapters open.
        progress(18 * c.highestOpen + 1, c.highestOpen + 1);
        bootHome();
        StoryManager& map = openMap();
        EXPECT_EQ(map.GetIndexMapUnlocked(), c.highestOpen);
        EXPECT_EQ(map.pagerController->txt_name->text(), root().nameStory[static_cast<size_t>(c.highestOpen)]);
        EXPECT_EQ(map.scrollRect->currentPage(), c.page);
    }
}

// The chapter list shows seven entries of the thirteen, clipped to its frame, with the current
// chapter in view; a player brings the others in by dragging it, the wheel or Left / Right,
// and can choose every open chapter.
TEST_F(StoryMap, EveryOpenChapterCanBeChosenFromTheScrollingList) {
    // Chapters count from 0 here, but the entries' names start at map_1.
    auto entry = [](int chapter) { return "MapList/Content/map_" + std::to_string(chapter + 1); };
    for (const int highestOpen : {4, 12}) {
        SCOPED_TRACE(highestOpen);
        restartGame();
        progress(18 * highestOpen + 1, highestOpen + 1);
        bootHome();
        StoryManager& map = openMap();
        settle(2);
        plat::ui::PageView& list = *map.scrollRect;
        EXPECT_TRUE(plat::ui::canPress(entry(highestOpen))) << plat::ui::canPress(entry(highestOpen));
        if (highestOpen == 12) {
            EXPECT_FALSE(plat::ui::canPress(entry(0))) << "chapter 1 is scrolled out of the frame";
        }
        const auto frame = list.gameObject().rectTransform()->worldRect();
        const plat::Vector2 centre{frame.x + frame.width / 2, frame.y + frame.height / 2};
        plat::ui::EventSystem& events = plat::ui::EventSystem::current();

        // A drag of about three entries to the right shows three earlier chapters.
        const int before = list.currentPage();
        events.pointerDown(centre);
        events.pointerMove({centre.x + 200, centre.y});
        events.pointerMove({centre.x + 440, centre.y});
        events.pointerUp({centre.x + 440, centre.y});
        settle(1);
        // Clamped at the first page: with chapter 4 highest the list starts on page 1, so the drag
        // stops at 0 instead of -2.
        EXPECT_EQ(list.currentPage(), std::max(0, before - 3));
        EXPECT_EQ(map.pagerController->txt_name->text(), root().nameStory[static_cast<size_t>(highestOpen)])
            << "a drag chooses no chapter";
        // The wheel over the list takes it back to its end.
        for (int i = 0; i < 8; ++i) events.wheel(centre, -1);
        settle(1);
        EXPECT_EQ(list.currentPage(), list.pageCount() - 1);

        // Every open chapter, last to first, brought into view with Left and chosen.
        for (int chapter = highestOpen; chapter >= 0; --chapter) {
            // Tries are limited to the number of chapters, so a list that does not move fails at
            // the press below instead of looping forever.
            for (int i = 0; i < 13 && !plat::ui::canPress(entry(chapter)); ++i) {
                events.step({-10000, -10000}, -1, 0);  // the mouse elsewhere: the list on screen takes it
                settle(1);
            }
            // The second press is evaluated only if the first failed, to print the reason.
            ASSERT_TRUE(plat::ui::press(entry(chapter))) << plat::ui::press(entry(chapter));
            settle(1);
            EXPECT_EQ(map.pagerController->txt_name->text(), root().nameStory[static_cast<size_t>(chapter)]);
        }
    }
}

TEST_F(StoryMap, TheDeveloperSwitchOpensEveryPageAndLevel) {
    bootHome();
    // Set on the game root before the reload, because the new map reads it when it is built;
    // levelUnlock then becomes 400, beyond the last level, 234.
    root().isUnlockLevel = true;
    reloadHome();
    StoryManager& map = openMap();
    EXPECT_EQ(map.levelUnlock, 400);
    map.listMiniManager->Clicked(12);
    EXPECT_FALSE(map.pagerController->rootLocked->activeSelf());
    // True means playable here, so even the last button of the last map, 18 * 12 + 18 = 234, is
    // open.
    EXPECT_TRUE(button(map, 17).dataLevel.isLocked);
    EXPECT_EQ(button(map, 17).dataLevel.indexLevel, 234);
    // The switch outlives a reload of the home scene, so it is turned off by hand.
    root().isUnlockLevel = false;
}

TEST_F(StoryMap, AClosedMapShownFromTheListWearsTheLockCover) {
    bootHome();
    StoryManager& map = openMap();
    // The list shows a closed map too instead of refusing the click; the cover, the grey
    // background and the unplayable first level mark it as closed.
    map.listMiniManager->Clicked(3);
    EXPECT_TRUE(map.pagerController->rootLocked->activeSelf());
    EXPECT_EQ(map.pagerManagers[3]->bg_root->material(), "grey");
    EXPECT_FALSE(button(map, 0).dataLevel.isLocked);
}

}  // namespace
