#pragma once
// The story map, the story panel of the mode canvas: one map page of 18 levels at a time
// with their numbers, stars and locks, an arrow over the current level, boss portraits on
// levels 9 and 18, the list of maps, a one-time tutorial and the change-hero button. Progress
// is read from storage when the panel first starts (the home scene is rebuilt after every
// fight). A tap on a playable level opens the story level dialog.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat {
class GameObject;
namespace ui {
class Button;
class PageView;
}  // namespace ui
}  // namespace plat

class HomeMenu;
class ListMiniManager;
class ModeManagerUI;
class PagerController;
class PagerManager;

class StoryManager : public plat::Behaviour {
public:
    static constexpr const char* kTutorialKey = "KEY_GRAVENDOR_TUTORIAL_STORY";

    std::vector<plat::Ref<PagerManager>> pagerManagers;  // one page per map
    plat::Ref<ListMiniManager> listMiniManager;
    std::string material = "grey";  // look of locked level buttons
    std::array<std::string, 2> spStar{"star_on", "star_off"};
    plat::Ref<plat::ui::Button> btn_changhero;
    plat::Ref<ModeManagerUI> modeManagerUI;
    plat::Ref<HomeMenu> homeMenu;
    plat::Ref<plat::GameObject> tutorialStory;
    plat::Ref<PagerController> pagerController;
    plat::Ref<plat::ui::PageView> scrollRect;
    int levelUnlock = 1;

    void InitMap();
    void showPager(int id);
    void ChangHeroStory();
    void CloseTutorial();
    int GetIndexMapUnlocked() const;
    // One frame later, scrolls the map list to page.
    void ChangePage(int page);

    // The panel (inactive) and the story level dialog on the mode canvas.
    static StoryManager& Build(plat::GameObject& parent);

protected:
    void onStart() override;

private:
    void layPage(int id);
    void fillBossAvatars();
};
