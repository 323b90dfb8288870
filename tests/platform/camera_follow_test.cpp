/*
 * Places two targets, steps the engine and checks where CameraFollow puts the view. With
 * smoothness 0 one frame is enough to reach the goal, so most expectations are plain weighted
 * averages of the target positions. Targets carry separate horizontal and vertical weights, an
 * optional blend time and an offset. Each test gets its own engine, so the list and the call log
 * start empty.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/camera/Camera.h"
#include "platform/camera/CameraFollow.h"
#include "platform/camera/CameraSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/testing/ProcessRestart.h"
#include "platform/time/Engine.h"

namespace {

using plat::Vector2;

class Follow : public ::testing::Test {
protected:
    plat::testing::TestProcess process;
    plat::GameObject* rig = plat::GameObject::create("Rig");
    plat::Camera& camera = rig->addComponent<plat::Camera>();
    plat::CameraFollow& follow = rig->addComponent<plat::CameraFollow>();
    plat::Transform& left = plat::GameObject::create("Player")->transform();
    plat::Transform& right = plat::GameObject::create("Enemy")->transform();

    void SetUp() override {
        rig->setTag("MainCamera");
        // The depth of -10 is there so that a follow that overwrites z is caught.
        rig->transform().setPosition({0, 0, -10});
        follow.setSmoothness(0);
        left.setPosition({-4, 0});
        right.setPosition({4, 2});
    }
    Vector2 view() const { return camera.transform().position(); }
    void frame(float dt = 0.1f) { process.driver().step(dt); }
};

TEST_F(Follow, TheMainCameraIsTheTaggedOne) {
    EXPECT_EQ(plat::Camera::main(), &camera);
    // The main camera is looked up by its tag as it stands now, so taking the tag away leaves
    // none.
    rig->setTag("Untagged");
    EXPECT_EQ(plat::Camera::main(), nullptr);
}

TEST_F(Follow, TheViewCentresOnTheWeightedTargetsAndKeepsItsDepth) {
    follow.addTarget(left);
    follow.addTarget(right);
    frame();
    EXPECT_NEAR(view().x, 0, 1e-5);
    EXPECT_NEAR(view().y, 1, 1e-5);
    EXPECT_FLOAT_EQ(camera.transform().position().z, -10);

    // The arguments after the target are horizontal weight 3, vertical weight 0, no blend time and
    // an offset of (0, 1). With no vertical weight, neither the height of 2 nor the offset can
    // pull the view up.
    follow.addTarget(right, 3, 0, 0, {0, 1});  // listed already: new settings, no second entry
    EXPECT_EQ(follow.targetCount(), 2);
    frame();
    EXPECT_NEAR(view().x, 2, 1e-5);  // (-4 * 1 + 4 * 3) / 4
    EXPECT_NEAR(view().y, 0, 1e-5);  // only the player counts vertically

    EXPECT_TRUE(follow.removeTarget(right));
    EXPECT_FALSE(follow.removeTarget(right));
    frame();
    EXPECT_NEAR(view().x, -4, 1e-5);
}

TEST_F(Follow, ABlendedTargetGainsItsInfluenceOverTheBlendTime) {
    follow.addTarget(left);
    frame();
    // This blend takes a full second, so the two half-second frames below land on its middle and
    // its end.
    follow.addTarget(right, 1, 1, 1.0f);
    frame(0.5f);  // half its influence: weights 1 and 0.5
    // (-4 * 1 + 4 * 0.5) / 1.5 is about -1.33; dividing by the number of targets instead of the
    // sum of weights would give -1.
    EXPECT_NEAR(view().x, (-4 + 4 * 0.5f) / 1.5f, 1e-4);
    frame(0.5f);
    EXPECT_NEAR(view().x, 0, 1e-4);
}

TEST_F(Follow, WithNoTargetsTheViewStaysAndGoneTargetsDropOut) {
    follow.addTarget(right);
    frame();
    follow.replaceTargets({});
    // The view stays at (4, 2) only if the emptied list has really let go of this target.
    right.setPosition({8, 8});
    frame();
    EXPECT_NEAR(view().x, 4, 1e-5);
    EXPECT_NEAR(view().y, 2, 1e-5);

    follow.replaceTargets({{&left}, {&right}});
    plat::destroy(&right.gameObject());
    frame();  // destroyed at the end of this frame
    // The second frame is the first one that runs without the destroyed target.
    frame();
    EXPECT_EQ(follow.targetCount(), 1);
    EXPECT_NEAR(view().x, -4, 1e-5);
}

TEST_F(Follow, SmoothnessEasesTheViewTowardsItsGoal) {
    follow.setSmoothness(0.5f);
    follow.addTarget(right);
    frame(0.5f);
    // The view covers 1 - exp(-dt / smoothness) of the way in a frame: with both at 0.5 that is
    // about 0.63, so x goes from 0 to about 2.53.
    const float k = 1 - std::exp(-1.f);
    EXPECT_NEAR(view().x, 4 * k, 1e-4);
    EXPECT_NEAR(view().y, 2 * k, 1e-4);
}

TEST_F(Follow, CallsAreLogged) {
    follow.addTarget(left);
    follow.removeTarget(left);
    follow.replaceTargets({});
    const auto& calls = plat::Engine::current().system<plat::CameraSystem>().calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], "follow.add Player h=1 v=1 blend=0 offset=(0, 0)");
    EXPECT_EQ(calls[1], "follow.remove Player");
    EXPECT_EQ(calls[2], "follow.replace 0");
}

}  // namespace
