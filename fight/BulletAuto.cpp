/*
 * Moves a bullet along x and deactivates it past its range. onEnable reads the start from the
 * transform, so the shooter must place the bullet before showing it.
 */
#include "fight/BulletAuto.h"

#include <cmath>

#include "fight/DamageRouting.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"

namespace {
float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
}  // namespace

void BulletAuto::onEnable() {
    const plat::Vector3 p = transform().position();
    _originX = p.x;
    _pos = {p.x, p.y};
    if (plat::ParticleSystem* ps = particleSystem.get()) ps->play();
}

void BulletAuto::update() {
    if (DamageRouting::IsMotion()) return;
    const float dir = face == Face::Right ? 1.f : -1.f;
    // The target moves ahead with the bullet and only caps the step: at speed 30, a 0.1 s frame
    // moves 3 units and a 0.5 s frame 10, not 15.
    _pos.x = moveTowards(_pos.x, _pos.x + dir * kMaxStep, speed * plat::Time::deltaTime());
    transform().setPosition({_pos.x, _pos.y, 0.f});
    if (face == Face::Right ? _pos.x > _originX + kRange : _pos.x < _originX - kRange) gameObject().setActive(false);
}
