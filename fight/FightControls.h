#pragma once
// The fight's on-screen controls (joystick, buttons, pause) as one set, so a panel that comes up
// can hide them: while any panel covers them they are not drawn and take no touch or key.
// Each control keeps its own active state (the tutorial's and the mana rules' to set); only its
// group's alpha and input flags change here.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat {
class GameObject;
namespace ui {
class CanvasGroup;
}
}  // namespace plat

namespace Base {

class FightControls : public plat::Behaviour {
public:
    // Adds a control to the set (its own canvas group).
    void Add(plat::GameObject& control);
    // A panel came up (Cover) or went away (Uncover); the controls show when none is up.
    void Cover();
    void Uncover();
    bool covered() const { return _covers > 0; }

private:
    void Apply();

    std::vector<plat::Ref<plat::ui::CanvasGroup>> _groups;
    int _covers = 0;
};

}  // namespace Base
