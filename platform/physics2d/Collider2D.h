#pragma once
// A kinematic trigger shape on an object. It takes part in contacts and queries while its
// object is active and it is enabled; its layer is its object's layer. Behaviours on its
// object get onTriggerEnter2D when another collider starts to overlap it (see Physics2D).
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector2.h"
#include "platform/physics2d/Shape2D.h"

namespace plat {

class Collider2D : public Component {
public:
    Vector2 offset() const { return offset_; }
    void setOffset(Vector2 offset) {
        offset_ = offset;
        shapeChanged();
    }

    // The shape where the transform puts it now.
    virtual Shape2D worldShape() const = 0;
    // The same shape and its bounds, kept while the transform keeps the world pose they were
    // made from (worldShape() computed again gives the same values).
    struct Placed {
        Shape2D shape;
        Shape2D::Bounds bounds;
    };
    const Placed& placed() const {
        const uint32_t pose = transform().keptPose(Vector3{offset_.x, offset_.y, 0});
        return pose != 0 && pose == placedPose_ ? placed_ : place();
    }
    // Changes whenever placed() makes its shape again.
    uint32_t placedVersion() const { return placedVersion_; }
    Shape2D::Bounds bounds() const { return placed().bounds; }
    bool overlapPoint(Vector2 point) const { return placed().shape.containsPoint(point); }

    // Fixed for the collider's life; contacts are ordered by it.
    uint32_t id() const { return id_; }

protected:
    void onEnable() override;
    void onDisable() override;
    // A subclass whose own settings (a size, a radius) change the shape calls this.
    void shapeChanged() { placedPose_ = 0; }

private:
    friend class Physics2D;
    Vector2 offset_{};
    uint32_t id_ = 0;
    size_t slot_ = 0;
    bool registered_ = false;
    const Placed& place() const;

    mutable uint32_t placedPose_ = 0;  // the transform's keptPose() that placed_ was made from
    mutable uint32_t placedVersion_ = 0;
    mutable Placed placed_;
};

}  // namespace plat
