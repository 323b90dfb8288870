/*
 * Rebuilds the cached world shape and bounds when placed() finds them outdated, and keeps the
 * collider registered with Physics2D while enabled.
 */
#include "platform/physics2d/Collider2D.h"

#include "platform/physics2d/Physics2D.h"
#include "platform/time/Engine.h"

namespace plat {

const Collider2D::Placed& Collider2D::place() const {
    placed_.shape = worldShape();
    placed_.bounds = placed_.shape.bounds();
    // Must pass the same point as placed(), which compares this value to decide whether the cache
    // holds.
    placedPose_ = transform().keptPose(Vector3{offset_.x, offset_.y, 0});
    ++placedVersion_;
    return placed_;
}

void Collider2D::onEnable() { Engine::current().system<Physics2D>().add(*this); }

void Collider2D::onDisable() {
    if (Engine* e = Engine::currentOrNull())
        if (auto* p = e->findSystem<Physics2D>()) p->remove(*this);
}

}  // namespace plat
