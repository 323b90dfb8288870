#include "platform/physics2d/Collider2D.h"

#include "platform/core/Transform.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/time/Engine.h"

namespace plat {

const Collider2D::Placed& Collider2D::placed() const {
    const Transform& t = transform();
    const Vector3 local{offset_.x, offset_.y, 0};
    const uint32_t pose = t.keptPose(local);
    if (pose == 0 || pose != placedPose_) {
        placed_.shape = worldShape();
        placed_.bounds = placed_.shape.bounds();
        placedPose_ = t.keptPose(local);
    }
    return placed_;
}

void Collider2D::onEnable() { Engine::current().system<Physics2D>().add(*this); }

void Collider2D::onDisable() {
    if (Engine* e = Engine::currentOrNull())
        if (auto* p = e->findSystem<Physics2D>()) p->remove(*this);
}

}  // namespace plat
