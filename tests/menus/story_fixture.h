#pragma once
// The home scene started with the story map open, with helpers to read its level buttons.
#include <string>

#include "core/DataUtils.h"
#include "core/DialogManager.h"
#include "core/GameTables.h"
#include "home_fixture.h"
#include "menus/Level.h"
#include "menus/ModeManagerUI.h"
#include "menus/PagerController.h"
#include "menus/ResultStoryDialog.h"
#include "menus/StarManager.h"
#include "menus/StoryManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace gametest {

class StoryFixture : public HomeFixture {
protected:
    // The map as the mode selection opens it.
    StoryManager& openMap() {
        DataUtils::type_mode = DataUtils::TYPE_MODE::STORY;
        home()->showMode();
        home()->modeManagerUI->showMode();
        settle();
        StoryManager* map = home()->modeManagerUI->storyManager.get();
        EXPECT_TRUE(map && map->gameObject().activeInHierarchy());
        return *map;
    }
    // Stored progress the next home scene's map starts from.
    static void progress(int levelUnlock, int chaptersOpen = 1) {
        Utils::SetDataInt(RootManager::kLevelUnlockedKey, levelUnlock);
        Utils::SetDataBool(StoryManager::kTutorialKey, true);
        for (int m = 0; m < chaptersOpen; ++m)
            Utils::SetDataBool(RootManager::kChapterOpenKey, true,
                               GameTables::current().nameStory[static_cast<size_t>(m)]);
    }
    static Level& button(StoryManager& map, int k) { return *map.pagerController->levels[static_cast<size_t>(k)]; }
    // The stars a button shows, as "**-" (filled, empty).
    static std::string stars(Level& level) {
        std::string out;
        for (const auto& image : level.starManager->imagesStar) out += image->sprite() == "star_on" ? '*' : '-';
        return out;
    }
    static ResultStoryDialog& dialog() {
        return *DialogManager::Instance()->resultStoryDialog->getComponent<ResultStoryDialog>();
    }
    static bool dialogOpen() { return DialogManager::Instance()->resultStoryDialog->activeInHierarchy(); }
    static const StoryEmpty& row(int level) {
        return GameTables::current().storyData->storyEmpties[static_cast<size_t>(level - 1)];
    }
};

}  // namespace gametest
