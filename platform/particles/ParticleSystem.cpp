/*
 * Holds an effect's play state and collision volume, and keeps it registered with the engine's
 * Particles system while enabled; Particles then runs its collision ticks.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/core/GameObject.h"
#include "platform/particles/Particles.h"
#include "platform/time/Engine.h"

namespace plat {

void ParticleSystem::play() {
    if (!isActiveAndEnabled()) return;
    // Only a start from Stopped clears the countdown; resuming from Paused keeps the remaining
    // wait.
    if (state_ == State::Stopped) untilHit_ = 0;
    state_ = State::Playing;
}

void ParticleSystem::pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void ParticleSystem::stop() { state_ = State::Stopped; }

void ParticleSystem::setCollisionCircle(float radius, Vector2 offset) {
    hasVolume_ = true;
    circle_ = true;
    radius_ = radius;
    offset_ = offset;
}

Shape2D ParticleSystem::collisionShape() const {
    return circle_ ? Shape2D::circle(transform(), offset_, radius_) : Shape2D::box(transform(), offset_, size_);
}

void ParticleSystem::onEnable() { Engine::current().system<Particles>().add(*this); }

void ParticleSystem::onDisable() {
    state_ = State::Stopped;
    // Without an engine or a Particles system there is nothing to leave.
    if (Engine* e = Engine::currentOrNull())
        if (auto* p = e->findSystem<Particles>()) p->remove(*this);
}

}  // namespace plat
