#pragma once
// A box trigger: size in local units, centred on the offset.
#include "platform/physics2d/Collider2D.h"

namespace plat {

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vector2 size, Vector2 offset = {}) : size_(size) { setOffset(offset); }

    Vector2 size() const { return size_; }
    void setSize(Vector2 size) {
        size_ = size;
        shapeChanged();
    }
    Shape2D worldShape() const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace plat
