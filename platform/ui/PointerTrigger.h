#pragma once
// Pointer bindings authored on a scene object (a hold button, the joystick's area): signals
// for press, release, click, enter and exit of the pointer on this object.
#include "platform/core/Behaviour.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Signal.h"

namespace plat::ui {

class PointerTrigger : public Behaviour {
public:
    Signal<const PointerEvent&> pointerDown;
    Signal<const PointerEvent&> pointerUp;
    Signal<const PointerEvent&> pointerClick;
    Signal<const PointerEvent&> pointerEnter;
    Signal<const PointerEvent&> pointerExit;

    void onPointerDown(const PointerEvent& e) override { pointerDown.emit(e); }
    void onPointerUp(const PointerEvent& e) override { pointerUp.emit(e); }
    void onPointerClick(const PointerEvent& e) override { pointerClick.emit(e); }
    void onPointerEnter(const PointerEvent& e) override { pointerEnter.emit(e); }
    void onPointerExit(const PointerEvent& e) override { pointerExit.emit(e); }
};

}  // namespace plat::ui
