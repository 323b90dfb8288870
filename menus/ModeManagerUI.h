#pragma once
// The mode canvas's panel switcher (story map, versus select, tournament bracket, hero pick).
// For now only its place on the home scene: the panels come with their screens.
#include "menus/AbstractBehaviour.h"

class HomeScene;

class ModeManagerUI : public AbstractBehaviour {
public:
    // Shows the panel of the mode in DataUtils::type_mode.
    void showMode();

    // The switcher on the home scene's mode canvas.
    static void Build(HomeScene& scene);
};
