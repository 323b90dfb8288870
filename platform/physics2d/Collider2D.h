#pragma once
// A kinematic trigger shape on an object. It takes part in contacts and queries while its
// object is active and it is enabled; its layer is its object's layer. Behaviours on its
// object get onTriggerEnter2D when another collider starts to overlap it (see Physics2D).
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Vector2.h"
#include "platform/physics2d/Shape2D.h"

namespace plat {

class Collider2D : public Component {
public:
    Vector2 offset() const { return offset_; }
    void setOffset(Vector2 offset) { offset_ = offset; }

    // The shape where the transform puts it now.
    virtual Shape2D worldShape() const = 0;
    Shape2D::Bounds bounds() const { return worldShape().bounds(); }
    bool overlapPoint(Vector2 point) const { return worldShape().containsPoint(point); }

    // Fixed for the collider's life; contacts are ordered by it.
    uint32_t id() const { return id_; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics2D;
    Vector2 offset_{};
    uint32_t id_ = 0;
    size_t slot_ = 0;
    bool registered_ = false;
};

}  // namespace plat
