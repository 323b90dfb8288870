#pragma once
// The mode canvas's panel switcher: shows the story map, the versus select, the tournament
// bracket or the hero pick for the mode in DataUtils::type_mode, and opens the hero pick with
// the back index that tells it what its Fight and the top bar's back do (102 story, 103 story
// from the map, 104 a new tournament, 108 training).
#include "menus/AbstractBehaviour.h"
#include "platform/core/Ref.h"

class HeroesSelectedManager;
class HomeMenu;
class HomeScene;
class StoryManager;
class TournamentManagerUI;
class VersusManagerUI;

class ModeManagerUI : public AbstractBehaviour {
public:
    plat::Ref<StoryManager> storyManager;
    plat::Ref<TournamentManagerUI> tournament;
    plat::Ref<VersusManagerUI> versusManager;
    plat::Ref<HeroesSelectedManager> heroesSelectedManager;
    plat::Ref<HomeMenu> abstractBehaviour;
    plat::Ref<ModeManagerUI> modeManagerUI;

    // Shows the panel of the mode in DataUtils::type_mode.
    void showMode();
    void ChangHeroStory(int inBack);
    void SetAbstractBehaviour(HomeMenu* homeMenu, ModeManagerUI* modeManager);
    void NewCreateTournament();

    // The switcher and its panels on the home scene's mode canvas.
    static void Build(HomeScene& scene);
};
