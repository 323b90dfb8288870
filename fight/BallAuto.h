#pragma once
// A ball that flies in a straight line to a point: the shooter shows it, then calls SetMove
// (showing it stops it). It flies at speed units per second and hides itself on arrival; it
// stands still during skill cinematics.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/particles/ParticleSystem.h"

namespace Base::SkillCharacter {

class BallAuto : public plat::Behaviour {
public:
    BallAuto() = default;
    explicit BallAuto(float unitsPerSecond) : speed(unitsPerSecond) {}

    float speed = 15;
    plat::Ref<plat::ParticleSystem> particleSystem;

    // Flies from where it is now to set. A point that is not a number (an aim from a zero
    // direction) makes the ball end where it stands, at its next moving frame.
    void SetMove(plat::Vector2 set);
    bool isMoving() const { return _active; }
    plat::Vector2 target() const { return _target; }

protected:
    void onEnable() override;
    void update() override;

private:
    plat::Vector2 _pos{};
    bool _active = false;
    plat::Vector2 _target{};
};

}  // namespace Base::SkillCharacter
