#pragma once
// The base of a dialog's show/hide effect: knows the dialog on its own object.
#include "core/Dialog.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class DialogEffectBase : public plat::Behaviour {
public:
    // The dialog on the same object, or null.
    Dialog<>* dialog() const;

protected:
    void onCreate() override;

private:
    mutable plat::Ref<Dialog<>> dialog_;
};
