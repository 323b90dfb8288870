#include "fight/ModalPanel.h"

#include "fight/FightControls.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace Base {

ModalPanel& ModalPanel::Make(plat::GameObject& panel, FightControls* controls, int order) {
    if (!panel.getComponent<plat::ui::Canvas>()) panel.addComponent<plat::ui::Canvas>(order);
    if (!panel.getComponent<plat::ui::Image>()) panel.addComponent<plat::ui::Image>("panel_dim");
    auto& modal = panel.addComponent<ModalPanel>();
    modal.controls = controls;
    // A panel made while it is up covers at once.
    if (panel.activeInHierarchy()) modal.onEnable();
    return modal;
}

void ModalPanel::onEnable() {
    if (_covering) return;
    // A panel copied under the fight's canvas finds the controls there.
    for (plat::GameObject* g = gameObject().parent(); g && !controls; g = g->parent())
        controls = g->getComponent<FightControls>();
    if (FightControls* c = controls.get()) {
        c->Cover();
        _covering = true;
    }
}

void ModalPanel::onDisable() {
    if (!_covering) return;
    _covering = false;
    if (FightControls* c = controls.get()) c->Uncover();
}

}  // namespace Base
