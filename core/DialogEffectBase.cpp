/*
 * Finds the dialog on the effect's own object and keeps it, searching again while none is held.
 */
#include "core/DialogEffectBase.h"

#include "platform/core/GameObject.h"

void DialogEffectBase::onCreate() { dialog(); }

Dialog<>* DialogEffectBase::dialog() const {
    if (!dialog_) dialog_ = gameObject().getComponent<Dialog<>>();
    return dialog_.get();
}
