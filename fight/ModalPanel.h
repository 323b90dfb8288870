#pragma once
// A fight panel (win, lose, revive, pause, the tutorial's end, the skip question) is modal
// while it is up: it is drawn on its own canvas above every fight control, over a dim that
// covers the whole screen and takes every press, and the fight controls hide until it goes.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat {
class GameObject;
}

namespace Base {

class FightControls;

class ModalPanel : public plat::Behaviour {
public:
    // Above the fight's canvas (0), under the dialogs (50 and over).
    static constexpr int kPanelOrder = 20;

    plat::Ref<FightControls> controls;  // when unset, the first found above the panel

    // Makes the full-screen object panel modal: its own canvas at order, the dim picture on it
    // (which catches the presses that miss the panel's buttons) and the hiding of controls.
    static ModalPanel& Make(plat::GameObject& panel, FightControls* controls, int order = kPanelOrder);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool _covering = false;
};

}  // namespace Base
