/*
 * Moves a ball toward its target frame by frame, then deactivates it on arrival. onEnable clears
 * the moving flag, so SetMove has to come after the object is shown; in the other order the ball
 * would stay put.
 */
#include "fight/BallAuto.h"

#include <cmath>

#include "fight/DamageRouting.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"

namespace Base::SkillCharacter {

namespace {
plat::Vector2 moveTowards(plat::Vector2 current, plat::Vector2 target, float maxDelta) {
    const plat::Vector2 d = target - current;
    const float dist = d.magnitude();
    // The last step returns the target itself, so the equality test in update holds exactly. At
    // speed 15 and a 0.1 s frame the step is 1.5, and a ball 1.2 away lands on the target.
    if (dist <= maxDelta || dist == 0.f) return target;
    return current + d / dist * maxDelta;
}
}  // namespace

void BallAuto::onEnable() {
    if (plat::ParticleSystem* ps = particleSystem.get()) ps->play();
    _active = false;
}

void BallAuto::SetMove(plat::Vector2 set) {
    const plat::Vector3 p = transform().position();
    _pos = {p.x, p.y};
    if (!std::isfinite(set.x) || !std::isfinite(set.y)) {
        plat::Log::warning("ball '", gameObject().name(),
                           "' was sent to a point that is not a number; it ends where it is");
        // A NaN target would never compare equal to the position, so the ball would never arrive
        // or hide.
        set = _pos;
    }
    _target = set;
    _active = true;
}

void BallAuto::update() {
    if (!_active || DamageRouting::IsMotion()) return;
    _pos = moveTowards(_pos, _target, speed * plat::Time::deltaTime());
    transform().setPosition({_pos.x, _pos.y, 0.f});
    if (_pos == _target) {
        gameObject().setActive(false);
        _active = false;
    }
}

}  // namespace Base::SkillCharacter
