#pragma once
// The on-screen joystick: a touch on its area (this object's rect, which needs a raycast
// target such as an Image) holds it, and the pointer's offset from the area's centre, over the
// radius, gives the axes in [-1, 1]. Releasing the touch (or deactivating the joystick)
// centres it. onTouchDown / onTouchUp report the press and release of the area.
#include "platform/core/Behaviour.h"
#include "platform/core/Signal.h"
#include "platform/core/Vector2.h"
#include "platform/ui/DragHandler.h"

namespace plat::ui {

class Joystick : public Behaviour, public DragHandler {
public:
    // Pointer distance for a full axis; 0 takes half the area's width.
    float radius = 0;

    float axisX() const { return axis_.x; }
    float axisY() const { return axis_.y; }
    bool isTouched() const { return touched_; }
    // Centres it and forgets the touch (no onTouchUp).
    void release();

    Signal<> onTouchDown;
    Signal<> onTouchUp;

    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;

protected:
    void onDisable() override { release(); }

private:
    void follow(Vector2 pointer);
    Vector2 axis_{};
    bool touched_ = false;
    int pointerId_ = 0;
};

}  // namespace plat::ui
