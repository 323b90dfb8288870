#pragma once
// A pressable control: a click (pointer down and up on it) calls the onClick listeners in the
// order they were added, when the button is interactable: itself enabled and interactable,
// active in the hierarchy, and every canvas group above it interactable. Put an Image on the
// same object (or a child) so touches can hit it.
#include "platform/core/Behaviour.h"
#include "platform/core/Signal.h"

namespace plat::ui {

class Button : public Behaviour {
public:
    Signal<> onClick;

    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    // What a click needs, besides not being covered.
    bool isInteractable() const;
    // The button Enter / Space press on the desktop when no button was picked with Tab (the
    // "go on" of a text box or a dialogue line).
    bool submit() const { return submit_; }
    void setSubmit(bool on) { submit_ = on; }

    void onPointerClick(const PointerEvent& e) override;

private:
    bool interactable_ = true;
    bool submit_ = false;
};

}  // namespace plat::ui
