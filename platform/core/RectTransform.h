#pragma once
// The transform of a UI node: a rectangle on the 1920x1080 reference canvas, placed by its
// anchored position relative to the parent's anchor point, sized by sizeDelta.
#include "platform/core/Transform.h"
#include "platform/core/Vector2.h"

namespace plat {

class RectTransform : public Transform {
public:
    Vector2 anchoredPosition() const { return {localPosition().x, localPosition().y}; }
    void setAnchoredPosition(Vector2 p) { setLocalPosition({p.x, p.y, localPosition().z}); }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vector2 s) { sizeDelta_ = s; }
    // Pivot within the rect, (0.5, 0.5) is the centre.
    Vector2 pivot() const { return pivot_; }
    void setPivot(Vector2 p) { pivot_ = p; }

    struct Rect {
        float x, y, width, height;  // x, y of the lower-left corner
        bool contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    };
    // The rect in reference-canvas coordinates (scaled by the lossy scale).
    Rect worldRect() const;

private:
    Vector2 sizeDelta_{100, 100};
    Vector2 pivot_{0.5f, 0.5f};
};

}  // namespace plat
