/*
 * Shared behaviour of the dialogs: Open and Close hand the visible part to the effect on the same
 * object, while back presses and Show go through the dialog manager, which calls Open or Close in
 * turn.
 */
#include "core/Dialog.h"

#include "core/DialogManager.h"

void Dialog<void>::onCreate() { dialogEffect(); }

IDialogEffect* Dialog<void>::dialogEffect() const {
    // A destroyed effect leaves the reference empty, so the search below runs again.
    if (auto* found = dynamic_cast<IDialogEffect*>(effect_.get())) return found;
    // Looked up again while missing: the effect may be added after the dialog.
    for (int i = 0; i < gameObject().componentCount(); ++i) {
        plat::Component* c = gameObject().componentAt(i);
        if (auto* effect = dynamic_cast<IDialogEffect*>(c); effect && !c->destroying()) {
            effect_ = c;
            return effect;
        }
    }
    return nullptr;
}

void Dialog<void>::Open() {
    plat::Log::info(gameObject().name(), "_OPEN");
    // Without an effect, opening only writes the log line.
    if (IDialogEffect* effect = dialogEffect()) effect->OpenDialog();
}

void Dialog<void>::Close() {
    if (IDialogEffect* effect = dialogEffect()) effect->CloseDialog();
    plat::Log::info(gameObject().name(), "_CLOSE");
}

void Dialog<void>::OnBackPressed() {
    if (DialogManager* manager = DialogManager::Instance()) manager->CloseDialog(this);
}

void Dialog<void>::openThroughManager(Dialog<>* d) {
    DialogManager* manager = DialogManager::Instance();
    if (d && manager) manager->OpenDialog(d);
}
