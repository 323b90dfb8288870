#pragma once
// The mode canvas's panel switcher (story map, versus select, tournament bracket, hero pick).
// For now only its place on the home scene: the panels come with their screens.
#include "menus/AbstractBehaviour.h"
#include "platform/core/Ref.h"

class HomeMenu;
class HomeScene;
class StoryManager;

class ModeManagerUI : public AbstractBehaviour {
public:
    plat::Ref<StoryManager> storyManager;

    // Shows the panel of the mode in DataUtils::type_mode.
    void showMode();
    // Leaves the mode panel for the hero pick, whose back index is inBack.
    void ChangHeroStory(int inBack);
    void SetAbstractBehaviour(HomeMenu* homeMenu, ModeManagerUI* modeManager);

    // The switcher on the home scene's mode canvas.
    static void Build(HomeScene& scene);
};
