#pragma once
// A circle trigger: radius in local units (times the larger absolute scale), on the offset.
#include "platform/physics2d/Collider2D.h"

namespace plat {

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius, Vector2 offset = {}) : radius_(radius) { setOffset(offset); }

    float radius() const { return radius_; }
    void setRadius(float radius) {
        radius_ = radius;
        shapeChanged();
    }
    Shape2D worldShape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace plat
