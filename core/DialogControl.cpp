/*
 * Builds a dialog with one close button and links that button to the back action, so a press
 * reaches the dialog manager through OnBackPressed.
 */
#include "core/DialogControl.h"

#include "core/AnimationDialogEffector.h"
#include "core/DialogLayout.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

void DialogControl::onStart() {
    if (auto* b = btn_close.get()) {
        // The handler holds a reference, not a bare this, so a press after the dialog is gone does
        // nothing.
        plat::Ref<DialogControl> self(this);
        b->onClick.connect([self] {
            if (DialogControl* d = self.get()) d->OnBackPressed();
        });
    }
}

void DialogControl::Build(plat::GameObject& root) {
    auto& group = root.addComponent<plat::ui::CanvasGroup>();
    root.addComponent<AnimationDialogEffector>().canvasGroup = &group;
    auto& dialog = root.addComponent<DialogControl>();
    dialog.usingAddStack = true;
    dialog.usingBack = true;
    plat::GameObject* panel = DialogLayout::panel(&root, "Panel", "popup_controls");
    // onStart connects the press only if this is set.
    dialog.btn_close = &DialogLayout::button(panel, "btn_close", {620, 320}, "CLOSE", {110, 110});
}
