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

Vector3 Transform::transformPoint(Vector3 local) const {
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

Vector3 Transform::inverseTransformPoint(Vector3 world) const {
    const Transform* par = parent();
    Vector3 p = par ? par->inverseTransformPoint(world) : world;
    p -= localPosition_;
    p = rotateZ(p, -localEuler_.z);
    auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
    return {div(p.x, localScale_.x), div(p.y, localScale_.y), div(p.z, localScale_.z)};
}

Vector3 Transform::position() const {
    const GameObject* up = gameObject().parent();
    return up ? up->transform().transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vector3 world) {
    const Transform* par = parent();
    localPosition_ = par ? par->inverseTransformPoint(world) : world;
}

// The world angle is the local one plus the parent's world angle, and the world scale the
// parent's times the local one: both are folded from the root down, in a loop over the chain,
// so the sums and products are those of the recursive definition, in its order.
Vector3 Transform::eulerAngles() const {
    const Transform* chain[kChain];
    int n = 0;
    const Transform* t = this;
    for (; t && n < kChain; t = t->up()) chain[n++] = t;
    float z;
    if (t) {
        z = t->eulerAngles().z;
    } else {
        z = chain[--n]->localEuler_.z;
    }
    while (n-- > 0) z = chain[n]->localEuler_.z + z;
    return {localEuler_.x, localEuler_.y, z};
}

void Transform::setEulerAngles(Vector3 world) {
    const Transform* par = parent();
    if (par) world.z -= par->eulerAngles().z;
    localEuler_ = world;
}

Vector3 Transform::lossyScale() const {
    const Transform* chain[kChain];
    int n = 0;
    const Transform* t = this;
    for (; t && n < kChain; t = t->up()) chain[n++] = t;
    Vector3 s = t ? t->lossyScale() : chain[--n]->localScale_;
    while (n-- > 0) s = Vector3::scale(s, chain[n]->localScale_);
    return s;
}

Transform::Pose Transform::worldPose(Vector3 local) const {
    const Transform* chain[kChain];
    int n = 0;
    const Transform* t = this;
    for (; t && n < kChain; t = t->up()) chain[n++] = t;
    if (t) return {transformPoint(local), lossyScale(), eulerAngles().z};
    Pose pose{local, {}, 0};
    for (int i = 0; i < n; ++i) {
        const Transform* c = chain[i];
        pose.point = Vector3::scale(pose.point, c->localScale_);
        if (c->localEuler_.z != 0) pose.point = rotateZ(pose.point, c->localEuler_.z);
        pose.point += c->localPosition_;
    }
    pose.scale = chain[n - 1]->localScale_;
    pose.angleZ = chain[n - 1]->localEuler_.z;
    for (int i = n - 2; i >= 0; --i) {
        pose.scale = Vector3::scale(pose.scale, chain[i]->localScale_);
        pose.angleZ = chain[i]->localEuler_.z + pose.angleZ;
    }
    return pose;
}

}  // namespace plat
