#pragma once
// Implemented by a behaviour that scrolls what it shows (a list, a page view). The event system
// finds it as the nearest ancestor of what a pointer hits (the hit object included):
// - a pointer pressed on it (or on a row or button inside it) that moves further than
//   kDragStart starts a drag: begin, then every move, then end when it is let go; the press
//   then clicks nothing;
// - a wheel turned over it: wheel(notches), positive away from the player (towards the top
//   or the start);
// - an arrow key: step(dx, dy) with dx, dy in -1..1 (+1 right / up).
#include "platform/core/PointerEvent.h"

namespace plat::ui {

class ScrollHandler {
public:
    static constexpr float kDragStart = 16;  // reference-canvas units a press moves before it drags

    virtual ~ScrollHandler() = default;
    virtual void beginScrollDrag(const PointerEvent& e) = 0;
    virtual void scrollDrag(const PointerEvent& e) = 0;
    virtual void endScrollDrag(const PointerEvent& e) = 0;
    virtual void wheel(float notches) = 0;
    virtual void step(int dx, int dy) = 0;
};

}  // namespace plat::ui
