#pragma once
// A trigger shape in world space: an oriented box or a circle. Built from a transform the way
// colliders are placed: the offset goes through the transform (so a negative x scale mirrors
// it), sizes take the absolute lossy scale, boxes turn with the world rotation about z.
#include "platform/core/Vector2.h"

namespace plat {

class Transform;

struct Shape2D {
    enum class Kind { Box, Circle };
    struct Bounds {
        Vector2 min, max;
        bool overlaps(const Bounds& o) const {
            return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
        }
    };

    Kind kind = Kind::Box;
    Vector2 center{};
    Vector2 halfSize{};  // boxes
    float radius = 0;    // circles
    float cosAngle = 1, sinAngle = 0;

    static Shape2D box(const Transform& t, Vector2 offset, Vector2 size);
    static Shape2D circle(const Transform& t, Vector2 offset, float radius);

    Bounds bounds() const;
    // Touching counts as overlapping.
    bool overlaps(const Shape2D& other) const;
    bool overlapsCircle(Vector2 c, float r) const;
    bool containsPoint(Vector2 p) const;
    // Where the segment a→b first meets the shape: fraction along it and the surface normal.
    // A start inside gives fraction 0 and the normal against the direction.
    bool intersectSegment(Vector2 a, Vector2 b, float& fraction, Vector2& normal) const;

private:
    Vector2 toLocal(Vector2 world) const;
    Vector2 toWorldDirection(Vector2 local) const;
};

}  // namespace plat
