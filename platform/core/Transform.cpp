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
        p = rotateZ(p, t->localEuler_.z);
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

Vector3 Transform::eulerAngles() const {
    const Transform* par = parent();
    Vector3 e = localEuler_;
    if (par) e.z += par->eulerAngles().z;
    return e;
}

void Transform::setEulerAngles(Vector3 world) {
    const Transform* par = parent();
    if (par) world.z -= par->eulerAngles().z;
    localEuler_ = world;
}

Vector3 Transform::lossyScale() const {
    const Transform* par = parent();
    return par ? Vector3::scale(par->lossyScale(), localScale_) : localScale_;
}

}  // namespace plat
