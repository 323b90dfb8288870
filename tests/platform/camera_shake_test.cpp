/*
 * Shakes a camera resting at (1, 2) and measures how far the view strays from there after each
 * frame. The shake offsets the view but leaves the camera's base position alone, so the view can
 * return exactly once the shake is over. Randomness follows the game's seed without drawing from
 * the game's own stream, and progress follows scaled time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/app/Random.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraShake.h"
#include "platform/camera/CameraSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/testing/ProcessRestart.h"
#include "platform/time/Engine.h"
#include "platform/time/Time.h"

namespace {

using plat::Vector2;

class Shake : public ::testing::Test {
protected:
    plat::testing::TestProcess process;
    plat::GameObject* rig = plat::GameObject::create("Rig");
    plat::Camera& camera = rig->addComponent<plat::Camera>();
    plat::CameraShake& shaker = rig->addComponent<plat::CameraShake>();

    void SetUp() override { rig->transform().setPosition({1, 2, -10}); }
    Vector2 offset() const { return Vector2(camera.transform().position()) - Vector2{1, 2}; }
    std::vector<Vector2> run(int frames, float dt) {
        std::vector<Vector2> out;
        for (int i = 0; i < frames; ++i) {
            process.driver().step(dt);
            out.push_back(offset());
        }
        return out;
    }
};

TEST_F(Shake, PointsAlternateAndFadeThenTheViewRestsWhereItWas) {
    shaker.shake(1, {0.5f, 0.5f}, 10, 0, 0);        // no randomness, straight between points
    // Ten points over one second put point k at frame k, found at index k - 1. Two further frames
    // let the shake end.
    const std::vector<Vector2> at = run(12, 0.1f);  // one frame per point
    for (int k = 1; k < 10; ++k) {
        const Vector2 p = at[static_cast<size_t>(k - 1)];
        // The strength fades in a straight line: point 1 lies 0.45 away, point 9 only 0.05.
        EXPECT_NEAR(p.magnitude(), 0.5f * (1 - static_cast<float>(k) / 10.f), 2e-3) << k;
        if (k > 1) {
            EXPECT_LT(Vector2::dot(p, at[static_cast<size_t>(k - 2)]), 0) << k;  // about opposite
        }
    }
    EXPECT_FALSE(shaker.isShaking());
    EXPECT_EQ(camera.basePosition(), (Vector2{1, 2}));
    EXPECT_EQ(offset(), (Vector2{0, 0}));
    EXPECT_FLOAT_EQ(camera.transform().position().z, -10);
}

TEST_F(Shake, StaysWithinItsStrengthAndRepeatsForTheSameSeed) {
    plat::Random::seed(7);
    shaker.shake(0.75f, {0.25f, 0.1f}, 26, 0.1f, 0.1f);
    const std::vector<Vector2> first = run(60, 1 / 60.f);
    // Guards the bounds below: a view that never moved would pass them too.
    bool moved = false;
    for (const Vector2& o : first) {
        EXPECT_LE(std::abs(o.x), 0.25f + 1e-5f);
        EXPECT_LE(std::abs(o.y), 0.1f + 1e-5f);
        moved |= o.magnitude() > 0.05f;
    }
    EXPECT_TRUE(moved);

    plat::Random::seed(7);
    shaker.shake(0.75f, {0.25f, 0.1f}, 26, 0.1f, 0.1f);
    // Compares exactly, with no tolerance: the same seed must give the very same offsets.
    EXPECT_EQ(run(60, 1 / 60.f), first);
    // The game's stream is not touched by the shake.
    plat::Random::seed(7);
    // The first draw after seeding is noted, then the same seed is set again with a shake run
    // before the draw. Had the shake used up a number, the second draw would differ.
    const int draw = plat::Random::range(0, 1000000);
    plat::Random::seed(7);
    shaker.shake(0.75f, {0.25f, 0.1f});
    run(10, 1 / 60.f);
    EXPECT_EQ(plat::Random::range(0, 1000000), draw);
}

TEST_F(Shake, ShakesAddUpStandStillAtTimeScaleZeroAndAreLogged) {
    auto& system = plat::Engine::current().system<plat::CameraSystem>();
    system.clearCalls();
    shaker.shake(0.75f, {0.25f, 0.25f}, 26, 0.1f, 0.1f);
    shaker.shake(0.25f, {0.5f, 0.5f}, 9);
    // After 0.15 seconds both shakes are still running, the shorter one lasting 0.25, so there is
    // an offset to freeze.
    run(3, 0.05f);
    const Vector2 before = offset();
    plat::Time::setTimeScale(0);
    run(5, 0.05f);
    EXPECT_EQ(offset(), before);
    plat::Time::setTimeScale(1);
    // A full second at normal scale outlasts what is left of both shakes.
    run(20, 0.05f);
    EXPECT_FALSE(shaker.isShaking());
    ASSERT_EQ(system.calls().size(), 2u);
    EXPECT_EQ(system.calls()[0], "shake time=0.75 strength=(0.25, 0.25) vibrato=26 randomness=0.1 smoothness=0.1");
}

}  // namespace
