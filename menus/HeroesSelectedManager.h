#pragma once
// The hero pick. For now only its place on the mode canvas: an empty panel that the mode
// panels open with a back index (indexSelected) and the home screen and mode manager it
// hands on; the pick itself comes later.
#include "menus/AbstractBehaviour.h"
#include "platform/core/Ref.h"

class HomeMenu;

class HeroesSelectedManager : public AbstractBehaviour {
public:
    plat::Ref<HomeMenu> homeMenu;
    plat::Ref<plat::Behaviour> modeManagerUI;
    int indexSelected = -1;

    void SetAbstractBehaviour(HomeMenu* home, plat::Behaviour* modeManager);
    // Shows the panel.
    void Show();

    // The panel's look on root (inactive until a mode panel opens it).
    static void Build(plat::GameObject& root);
};
