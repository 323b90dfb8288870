#pragma once
// The versus select. For now only its place on the mode canvas: an empty panel that
// ModeManagerUI shows; its screen comes later.
#include "platform/core/Behaviour.h"

class VersusManagerUI : public plat::Behaviour {
public:
    // Shows the panel.
    void Show();

    // The panel (inactive) on the mode canvas.
    static VersusManagerUI& Build(plat::GameObject& parent);
};
