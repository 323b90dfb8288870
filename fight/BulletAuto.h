#pragma once
// A bullet that flies straight along x from where it is shown, at speed units per second (at
// most 10 units in one frame), and hides itself once it is more than 30 units past its start.
// The shooter sets face before showing it. It stands still during skill cinematics.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/particles/ParticleSystem.h"

class BulletAuto : public plat::Behaviour {
public:
    enum class Face { Left = 0, Right = 1 };

    BulletAuto() = default;
    explicit BulletAuto(float unitsPerSecond) : speed(unitsPerSecond) {}

    float speed = 0;
    plat::Ref<plat::ParticleSystem> particleSystem;
    Face face = Face::Left;

    // Longest flight from the start, and the longest step of one frame.
    static constexpr float kRange = 30.f;
    static constexpr float kMaxStep = 10.f;

protected:
    void onEnable() override;
    void update() override;

private:
    float _originX = 0;
    plat::Vector2 _pos{};
};
