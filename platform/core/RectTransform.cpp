/*
 * Computes a UI node's world rectangle, without regard to rotation.
 */
#include "platform/core/RectTransform.h"

namespace plat {

RectTransform::Rect RectTransform::worldRect() const {
    Vector3 centre = position();
    Vector3 s = lossyScale();
    // The scale's sign is dropped, so mirroring keeps the size.
    float w = sizeDelta_.x * (s.x < 0 ? -s.x : s.x);
    float h = sizeDelta_.y * (s.y < 0 ? -s.y : s.y);
    return {centre.x - w * pivot_.x, centre.y - h * pivot_.y, w, h};
}

}  // namespace plat
