/*
 * Builds the no-internet box and connects its button to closing it.
 */
#include "core/InternetDialog.h"

#include "core/AnimationDialogEffector.h"
#include "core/DialogLayout.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

void InternetDialog::onCreate() {
    Dialog<InternetDialog>::onCreate();
    // The base onCreate may already have marked this object for destruction, in which case the
    // button is left unconnected.
    if (gameObject().destroying()) return;
    plat::GameObject* button = gameObject().findChild("Panel/btn_ok");
    auto* b = button ? button->getComponent<plat::ui::Button>() : nullptr;
    if (!b) return;
    // The handler holds a Ref and checks it, so a click arriving after the dialog is gone does
    // nothing.
    plat::Ref<InternetDialog> self(this);
    b->onClick.connect([self] {
        if (InternetDialog* d = self.get()) d->CloseDialog();
    });
}

void InternetDialog::Build(plat::GameObject& root) {
    auto& group = root.addComponent<plat::ui::CanvasGroup>();
    root.addComponent<AnimationDialogEffector>().canvasGroup = &group;
    root.addComponent<InternetDialog>();
    // onCreate finds the button by the path "Panel/btn_ok", so these two names must stay in step
    // with it.
    plat::GameObject* panel = DialogLayout::panel(&root, "Panel", "popup_dim");
    DialogLayout::label(panel, "txt_message", {0, 120}, "NOINTERNET");
    DialogLayout::button(panel, "btn_ok", {0, -160}, "CLOSE");
}
