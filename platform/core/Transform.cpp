/*
 * Converts between local and world space along the parent chain and keeps the world values it
 * computes. Each compute method stores its result and calls keep(), which marks the transforms
 * above so that dropKept() can later find it from any of them. The world setters turn their value
 * into a local one through the parent and leave the write, and the stale marking, to assign().
 */
#include "platform/core/Transform.h"

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"

namespace plat {
namespace {
Vector3 rotateZ(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * std::numbers::pi_v<float> / 180.f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

const Transform* Transform::up() const {
    const GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

int Transform::childCount() const { return gameObject().childCount(); }

Transform* Transform::child(int index) const {
    GameObject* c = gameObject().child(index);
    return c ? &c->transform() : nullptr;
}

Transform* Transform::find(std::string_view path) const {
    GameObject* c = gameObject().findChild(path);
    return c ? &c->transform() : nullptr;
}

// Descends only into marked children: an unmarked child has nothing kept below it.
void Transform::dropKept() {
    kept_ = 0;
    for (const GameObject* c : gameObject().children_)
        if (c->transform_->kept_) c->transform_->dropKept();
}

void Transform::keep(uint8_t bit) const {
    const bool marked = kept_ != 0;
    kept_ |= bit;
    // A transform that was already marked has marked parents, so the climb is needed only for the
    // first bit. For the same reason the loop ends at the first marked parent.
    if (marked) return;
    for (const Transform* t = up(); t && !t->kept_; t = t->up()) t->kept_ = kBelow;
}

// Scales, then rotates, then moves at each level. The point (1, 0) under scale 2, angle 90 and
// position (5, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vector3 Transform::walkPoint(Vector3 local) const {
    // Up through the parents in a loop: the same operations in the same order as applying each
    // parent in turn.
    Vector3 p = local;
    for (const Transform* t = this; t;) {
        p = Vector3::scale(p, t->localScale_);
        if (t->localEuler_.z != 0) p = rotateZ(p, t->localEuler_.z);
        p += t->localPosition_;
        const GameObject* up = t->gameObject().parent();
        t = up ? &up->transform() : nullptr;
    }
    return p;
}

Vector3 Transform::transformPoint(Vector3 local) const { return walkPoint(local); }

// Undoes walkPoint() from the topmost parent down, with the steps reversed: (5, 2) in the example
// there goes back to (0, 2), (2, 0) and (1, 0). An axis with zero scale gives 0 instead of a
// division by zero.
Vector3 Transform::inverseTransformPoint(Vector3 world) const {
    const Transform* par = parent();
    Vector3 p = par ? par->inverseTransformPoint(world) : world;
    p -= localPosition_;
    p = rotateZ(p, -localEuler_.z);
    auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
    return {div(p.x, localScale_.x), div(p.y, localScale_.y), div(p.z, localScale_.z)};
}

Vector3 Transform::computePosition() const {
    const Transform* par = up();
    // The walk starts at the parent because the local position is already expressed in the
    // parent's space.
    worldPosition_ = par ? par->walkPoint(localPosition_) : localPosition_;
    keep(kPosition);
    return worldPosition_;
}

void Transform::setPosition(Vector3 world) {
    const Transform* par = parent();
    assign(localPosition_, par ? par->inverseTransformPoint(world) : world);
}

// The world angle is the local one plus the parent's world angle, and the world scale the
// parent's times the local one, each kept per transform.
float Transform::computeAngle() const {
    const Transform* par = up();
    worldAngle_ = par ? localEuler_.z + par->eulerAngles().z : localEuler_.z;
    keep(kAngle);
    return worldAngle_;
}

void Transform::setEulerAngles(Vector3 world) {
    const Transform* par = parent();
    // Only z is taken relative to the parent; x and y are stored as given.
    if (par) world.z -= par->eulerAngles().z;
    assign(localEuler_, world);
}

Vector3 Transform::computeScale() const {
    const Transform* par = up();
    worldScale_ = par ? Vector3::scale(par->lossyScale(), localScale_) : localScale_;
    keep(kScale);
    return worldScale_;
}

Transform::Pose Transform::worldPose(Vector3 local) const {
    // One pose is kept per transform, so asking for another local point replaces it.
    if ((kept_ & kPose) && std::memcmp(&poseLocal_, &local, sizeof local) == 0) return pose_;
    pose_ = {walkPoint(local), lossyScale(), eulerAngles().z};
    poseLocal_ = local;
    // Zero means "no pose kept" in keptPose(), so the counter skips it when it wraps.
    if (++poseSerial_ == 0) poseSerial_ = 1;
    keep(kPose);
    return pose_;
}

}  // namespace plat
