#pragma once
// The fight's constants. Distances are world units; the ground is y = 0 and the arena runs
// from x = -10.5 to x = 10.5.
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace Base {

class GeneralIndex {
public:
    static constexpr float _speed = 8.5f;          // full walk speed; the attack slide uses half
    static constexpr float _distanceLimit = 1.5f;  // closest a dash or an attack slide comes
    static constexpr float _maxSpeedBuff = 100.f;  // highest charge rate, mana per second
    static constexpr float _jumpTime = 0.5f;       // rise 0.6 of it, fall 0.4
    static constexpr float _jumpHeight = 3.f;
    static constexpr float _jumpDistance = 5.f;
    static constexpr float _dashDistance = 7.f;
    static constexpr float _recoilAttack = 0.25f;      // after combo steps 1 to 4
    static constexpr float _recoilAttackFinal = 0.6f;  // after the last step
    static constexpr float _recoilHit = 0.1f;          // after a light hit clip
    static constexpr float _recoilHitPush = 0.65f;     // knock-back slide
    static constexpr float _hitPushDistance = 6.f;
    static constexpr float _hitFallDistance = 3.f;
    static constexpr plat::Vector2 LeftTarget{-10.5f, 0.f};
    static constexpr plat::Vector2 RightTarget{10.5f, 0.f};
    static constexpr plat::Vector3 LeftFace{-1.f, 1.f, 1.f};
    static constexpr plat::Vector3 RightFace{1.f, 1.f, 1.f};
    static constexpr plat::Color Off{0.4f, 0.4f, 0.4f, 0.8f};  // an action the player cannot afford
};

}  // namespace Base
