#include "platform/camera/Camera.h"

#include "platform/camera/CameraSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/time/Engine.h"

namespace plat {

Vector2 Camera::basePosition() const {
    const Vector3 p = transform().position();
    const Vector2 at{p.x, p.y};
    if (placed_ && at == written_) return base_;
    return at - appliedShake_;
}

void Camera::place(Vector2 base, Vector2 shake) {
    const float z = transform().position().z;
    written_ = base + shake;
    transform().setPosition({written_.x, written_.y, z});
    // Read back: the transform may round the value through its parent.
    const Vector3 p = transform().position();
    written_ = {p.x, p.y};
    base_ = base;
    appliedShake_ = shake;
    placed_ = true;
}

Camera* Camera::main() {
    Engine* e = Engine::currentOrNull();
    return e ? e->system<CameraSystem>().mainCamera() : nullptr;
}

void Camera::onEnable() { Engine::current().system<CameraSystem>().add(*this); }

void Camera::onDisable() {
    // Leave the view where it rests, not where a shake had pushed it.
    if (appliedShake_ != Vector2{}) place(basePosition(), {});
    if (Engine* e = Engine::currentOrNull())
        if (auto* s = e->findSystem<CameraSystem>()) s->remove(*this);
}

}  // namespace plat
