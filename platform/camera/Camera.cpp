#include "platform/camera/Camera.h"

#include "platform/camera/CameraSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/time/Engine.h"

namespace plat {

Vector2 Camera::basePosition() const {
    const Vector3 p = transform().position();
    return Vector2{p.x, p.y} - appliedShake_;
}

Camera* Camera::main() {
    Engine* e = Engine::currentOrNull();
    return e ? e->system<CameraSystem>().mainCamera() : nullptr;
}

void Camera::onEnable() { Engine::current().system<CameraSystem>().add(*this); }

void Camera::onDisable() {
    // Leave the view where it rests, not where a shake had pushed it.
    if (appliedShake_ != Vector2{}) {
        const Vector3 p = transform().position();
        transform().setPosition({p.x - appliedShake_.x, p.y - appliedShake_.y, p.z});
        appliedShake_ = {};
    }
    if (Engine* e = Engine::currentOrNull())
        if (auto* s = e->findSystem<CameraSystem>()) s->remove(*this);
}

}  // namespace plat
