/*
 * Tracks the one pointer that holds the stick, by its id, and turns its position into axes until
 * that pointer is released or the behaviour is disabled.
 */
#include "platform/ui/Joystick.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"

namespace plat::ui {

void Joystick::release() {
    axis_ = {};
    touched_ = false;
}

void Joystick::onPointerDown(const PointerEvent& e) {
    if (touched_) return;  // a second finger does not take it over
    touched_ = true;
    pointerId_ = e.pointerId;
    follow(e.position);
    onTouchDown.emit();
}

void Joystick::onPointerUp(const PointerEvent& e) {
    if (!touched_ || e.pointerId != pointerId_) return;
    release();
    onTouchUp.emit();
}

void Joystick::onDrag(const PointerEvent& e) {
    if (touched_ && e.pointerId == pointerId_) follow(e.position);
}

void Joystick::follow(Vector2 pointer) {
    RectTransform* rt = gameObject().rectTransform();
    if (!rt) return;
    auto r = rt->worldRect();
    Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
    float reach = radius > 0 ? radius : r.width / 2;
    if (reach <= 0) return;
    // With reach 50, a pointer 30 right of the centre gives x 0.6; beyond the reach only the
    // direction is kept.
    Vector2 d = (pointer - centre) / reach;
    if (d.sqrMagnitude() > 1) d = d.normalized();
    // Rounding in normalized() could leave a component slightly beyond 1.
    axis_ = {std::clamp(d.x, -1.f, 1.f), std::clamp(d.y, -1.f, 1.f)};
}

}  // namespace plat::ui
