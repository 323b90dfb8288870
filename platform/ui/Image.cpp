/*
 * Limits an image's fill and passes its size through to its object's rect, so the image holds no
 * size of its own.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"

namespace plat::ui {

void Image::setFillAmount(float fill) { fill_ = std::clamp(fill, 0.f, 1.f); }

Vector2 Image::size() const {
    RectTransform* rt = gameObject().rectTransform();
    return rt ? rt->sizeDelta() : Vector2{};
}

void Image::setSize(Vector2 size) {
    // Without a rect the new size is dropped.
    if (RectTransform* rt = gameObject().rectTransform()) rt->setSizeDelta(size);
}

}  // namespace plat::ui
