#include "menus/VersusManagerUI.h"

#include "core/DialogLayout.h"
#include "platform/core/GameObject.h"

void VersusManagerUI::Show() { gameObject().setActive(true); }

VersusManagerUI& VersusManagerUI::Build(plat::GameObject& parent) {
    plat::GameObject* panel = DialogLayout::panel(&parent, "VersusManagerUI", "panel_versus");
    panel->setActive(false);
    return panel->addComponent<VersusManagerUI>();
}
