/*
 * Builds world-space boxes and circles from a transform and tests them against each other, against
 * points and against segments. A box is a centre, half sizes and the cosine and sine of its angle,
 * so later tests need no trigonometry. overlaps() sends every case with a circle to
 * overlapsCircle() and box against box to boxesOverlap(). containsPoint() is a circle test of
 * radius 0, and intersectSegment() uses it to settle a start inside the shape first.
 */
#include "platform/physics2d/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Transform.h"

namespace plat {
namespace {
// Slack added to reaches so that rounding does not part shapes that just touch: two circles of
// radius 1 still overlap with centres 2.000005 apart.
constexpr float kTouch = 1e-5f;

float maxAbs(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

// Half-width of a box projected on a unit axis.
float projectedRadius(const Shape2D& s, Vector2 axis) {
    const Vector2 ux{s.cosAngle, s.sinAngle}, uy{-s.sinAngle, s.cosAngle};
    return s.halfSize.x * std::abs(Vector2::dot(ux, axis)) + s.halfSize.y * std::abs(Vector2::dot(uy, axis));
}

// Separating axis test: two rectangles are apart exactly when their projections on one of the four
// edge directions are apart, so one gap is enough to answer false.
bool boxesOverlap(const Shape2D& a, const Shape2D& b) {
    const Vector2 axes[4] = {
        {a.cosAngle, a.sinAngle}, {-a.sinAngle, a.cosAngle}, {b.cosAngle, b.sinAngle}, {-b.sinAngle, b.cosAngle}};
    const Vector2 d = b.center - a.center;
    for (const Vector2& axis : axes)
        if (std::abs(Vector2::dot(d, axis)) > projectedRadius(a, axis) + projectedRadius(b, axis) + kTouch)
            return false;
    return true;
}
}  // namespace

Shape2D Shape2D::box(const Transform& t, Vector2 offset, Vector2 size) {
    Shape2D s;
    s.kind = Kind::Box;
    const Transform::Pose pose = t.worldPose(Vector3(offset.x, offset.y, 0));
    s.center = pose.point;
    // The absolute value keeps half sizes from going negative under a mirroring scale: width 2 at
    // scale -3 gives 3.
    s.halfSize = {std::abs(size.x * pose.scale.x) * 0.5f, std::abs(size.y * pose.scale.y) * 0.5f};
    const float r = pose.angleZ * std::numbers::pi_v<float> / 180.f;
    if (r == 0) {
        // What cos and sin give for a zero of either sign, without calling them.
        s.cosAngle = 1;
        s.sinAngle = r;
    } else {
        s.cosAngle = std::cos(r);
        s.sinAngle = std::sin(r);
    }
    return s;
}

Shape2D Shape2D::circle(const Transform& t, Vector2 offset, float radius) {
    Shape2D s;
    s.kind = Kind::Circle;
    const Transform::Pose pose = t.worldPose(Vector3(offset.x, offset.y, 0));
    const Vector3 scale = pose.scale;
    s.center = pose.point;
    // A circle stays a circle under uneven scale and takes the larger factor: radius 1 at scale
    // (2, -3) becomes 3.
    s.radius = std::abs(radius) * maxAbs(scale.x, scale.y);
    return s;
}

// Turns by the negative angle, the inverse of toWorldDirection(), so the box becomes axis-aligned
// around the origin.
Vector2 Shape2D::toLocal(Vector2 world) const {
    const Vector2 d = world - center;
    return {d.x * cosAngle + d.y * sinAngle, -d.x * sinAngle + d.y * cosAngle};
}

Vector2 Shape2D::toWorldDirection(Vector2 local) const {
    return {local.x * cosAngle - local.y * sinAngle, local.x * sinAngle + local.y * cosAngle};
}

Shape2D::Bounds Shape2D::bounds() const {
    if (kind == Kind::Circle) return {{center.x - radius, center.y - radius}, {center.x + radius, center.y + radius}};
    // Extents of the turned box: half sizes 2 by 1 at 90 degrees give ex 1 and ey 2.
    const float ex = halfSize.x * std::abs(cosAngle) + halfSize.y * std::abs(sinAngle);
    const float ey = halfSize.x * std::abs(sinAngle) + halfSize.y * std::abs(cosAngle);
    return {{center.x - ex, center.y - ey}, {center.x + ex, center.y + ey}};
}

bool Shape2D::overlapsCircle(Vector2 c, float r) const {
    if (kind == Kind::Circle) {
        const float reach = radius + r + kTouch;
        return (c - center).sqrMagnitude() <= reach * reach;
    }
    const Vector2 local = toLocal(c);
    // Clamping gives the box point nearest the circle's centre; a centre inside the box is its own
    // nearest point, at distance 0.
    const Vector2 nearest{std::clamp(local.x, -halfSize.x, halfSize.x), std::clamp(local.y, -halfSize.y, halfSize.y)};
    const float reach = r + kTouch;
    return (local - nearest).sqrMagnitude() <= reach * reach;
}

bool Shape2D::overlaps(const Shape2D& other) const {
    if (other.kind == Kind::Circle) return overlapsCircle(other.center, other.radius);
    if (kind == Kind::Circle) return other.overlapsCircle(center, radius);
    return boxesOverlap(*this, other);
}

bool Shape2D::containsPoint(Vector2 p) const { return overlapsCircle(p, 0); }

bool Shape2D::intersectSegment(Vector2 a, Vector2 b, float& fraction, Vector2& normal) const {
    const Vector2 d = b - a;
    if (containsPoint(a)) {
        fraction = 0;
        normal = -d.normalized();
        return true;
    }
    // A segment without length can only hit by starting inside; leaving here also keeps qa from
    // being zero in the division below.
    if (d.sqrMagnitude() <= 0) return false;
    if (kind == Kind::Circle) {
        const Vector2 m = a - center;
        const float qa = Vector2::dot(d, d);
        const float qb = 2 * Vector2::dot(m, d);
        const float qc = Vector2::dot(m, m) - radius * radius;
        const float disc = qb * qb - 4 * qa * qc;
        if (disc < 0) return false;
        // The smaller root is where the line enters the circle; the start is already known to be
        // outside.
        const float t = (-qb - std::sqrt(disc)) / (2 * qa);
        if (t < 0 || t > 1) return false;
        fraction = t;
        normal = (a + d * t - center).normalized();
        return true;
    }
    // Slabs in the box's own frame.
    const Vector2 la = toLocal(a);
    const Vector2 ld = toLocal(b) - la;
    float enter = 0, leave = 1;
    Vector2 enterNormal{};
    const float start[2] = {la.x, la.y}, dir[2] = {ld.x, ld.y}, half[2] = {halfSize.x, halfSize.y};
    for (int axis = 0; axis < 2; ++axis) {
        // Nearly parallel to this pair of sides: dividing would blow up, so the start must already
        // lie between them.
        if (std::abs(dir[axis]) < 1e-9f) {
            if (start[axis] < -half[axis] || start[axis] > half[axis]) return false;
            continue;
        }
        // From start -3 with direction 4 and half size 1, t1 is 0.5 and t2 is 1.
        float t1 = (-half[axis] - start[axis]) / dir[axis];
        float t2 = (half[axis] - start[axis]) / dir[axis];
        float side = -1;
        // Moving in the negative direction meets the high side first, so the normal flips to point
        // that way.
        if (t1 > t2) {
            std::swap(t1, t2);
            side = 1;
        }
        if (t1 > enter) {
            enter = t1;
            enterNormal = axis == 0 ? Vector2{side, 0} : Vector2{0, side};
        }
        leave = std::min(leave, t2);
        // The segment leaves one slab before it enters the other, so it misses the box.
        if (enter > leave) return false;
    }
    fraction = enter;
    normal = toWorldDirection(enterNormal);
    return true;
}

}  // namespace plat
