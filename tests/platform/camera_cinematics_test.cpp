/*
 * Runs zooming camera shots over a camera that otherwise follows two targets, and checks position,
 * size and list after a counted number of frames. The fixture steps 0.05 seconds a frame, so a 0.4
 * second glide takes 8 frames and a 0.1 second return takes 2. A shot glides to its target, holds
 * on it, then gives the view back to CameraFollow. Shown targets stay in the list until they are
 * removed, which is why playCamera has to step past older ones.
 */
#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/camera/CameraCinematics.h"
#include "platform/camera/CameraFollow.h"
#include "platform/camera/CameraSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/testing/ProcessRestart.h"
#include "platform/time/Engine.h"

namespace {

using plat::CameraEase;
using plat::Vector2;

class Cinematics : public ::testing::Test {
protected:
    plat::testing::TestProcess process;
    plat::GameObject* rig = plat::GameObject::create("Rig");
    plat::Camera& camera = rig->addComponent<plat::Camera>();
    plat::CameraFollow& follow = rig->addComponent<plat::CameraFollow>();
    plat::CameraCinematics& cinematics = rig->addComponent<plat::CameraCinematics>();
    plat::Transform& player = plat::GameObject::create("PlayerCam")->transform();
    plat::Transform& enemy = plat::GameObject::create("EnemyCam")->transform();

    void SetUp() override {
        // Without smoothing the followed view reaches its goal in one frame, so the frame below
        // leaves it at (0, 1), midway between player and enemy.
        follow.setSmoothness(0);
        player.setPosition({-4, 0});
        enemy.setPosition({4, 2});
        follow.addTarget(player);
        follow.addTarget(enemy);
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) process.driver().step(0.05f);
    }
    // How the fight zooms onto a combatant: the zoom factor makes the view's half-height `zoom`.
    void playCamera(plat::Transform& target, float time, float hold, float zoom, float endDuration, CameraEase ease) {
        // The zoom is a divisor of the current size. From 5, a wanted half-height of 2.5 gives a
        // factor of 2; during a shot already at 2.5, a wanted 3.5 gives about 0.71. It must
        // therefore be worked out from the size at the moment of the call.
        const float s = camera.orthographicSize();
        cinematics.setReturn(endDuration, ease);
        cinematics.addTarget(target, time, hold, s / zoom, CameraEase::OutQuad);
        // An earlier target may still be listed ahead of the new one, and play() alone would not
        // move on to the new entry.
        if (cinematics.count() >= 2) cinematics.next();
        cinematics.play();
    }
    Vector2 view() const { return camera.transform().position(); }
};

TEST_F(Cinematics, GlidesInZoomsHoldsOnAMovingTargetAndReturns) {
    playCamera(enemy, 0.4f, 0.75f, 3.5f, 0.1f, CameraEase::InQuad);
    EXPECT_TRUE(cinematics.isPlaying());
    frames(4);  // half the glide
    EXPECT_GT(view().x, 0.5f);
    EXPECT_LT(view().x, 4);
    EXPECT_LT(camera.orthographicSize(), 5);
    EXPECT_GT(camera.orthographicSize(), 3.5f);
    frames(4);
    EXPECT_NEAR(view().x, 4, 1e-4);
    EXPECT_NEAR(view().y, 2, 1e-4);
    EXPECT_NEAR(camera.orthographicSize(), 3.5f, 1e-4);
    // Moving the target in the middle of the hold shows that the view tracks it and does not rest
    // on the point the glide ended at.
    enemy.setPosition({5, 2});
    frames(1);
    EXPECT_NEAR(view().x, 5, 1e-4);  // holding follows the target
    // The hold of 0.75 seconds is 15 frames: the one above and these 14.
    frames(14);                      // the hold runs out
    EXPECT_FALSE(cinematics.isPlaying());
    EXPECT_TRUE(cinematics.isReturning());
    frames(2);
    EXPECT_FALSE(cinematics.isReturning());
    // The enemy has moved to 5, so the midpoint is now (-4 + 5) / 2 = 0.5 and no longer the 0 the
    // shot began from.
    EXPECT_NEAR(view().x, 0.5f, 1e-4);  // back on the followed view
    EXPECT_NEAR(view().y, 1, 1e-4);
    EXPECT_NEAR(camera.orthographicSize(), 5, 1e-4);
    EXPECT_EQ(cinematics.count(), 1);  // a shown target stays listed
    EXPECT_TRUE(cinematics.containsTarget(enemy));
}

TEST_F(Cinematics, ASecondCinematicJumpsStraightToItsTargetAndBothMustBeRemoved) {
    playCamera(enemy, 0.4f, 0.75f, 2.5f, 0.1f, CameraEase::InQuad);
    // 8 frames of glide and 4 of the 15 frames of hold, so the second shot interrupts the first.
    frames(12);  // holding on the enemy
    ASSERT_NEAR(camera.orthographicSize(), 2.5f, 1e-4);
    playCamera(player, 0.4f, 0.75f, 3.5f, 0.1f, CameraEase::InQuad);
    EXPECT_EQ(cinematics.currentIndex(), 1);
    frames(8);
    EXPECT_NEAR(view().x, -4, 1e-4);
    EXPECT_NEAR(camera.orthographicSize(), 3.5f, 1e-4);

    // The enemy's cinematic ends: stop, take its target off; the player's stays listed.
    cinematics.stop();
    EXPECT_TRUE(cinematics.removeTarget(enemy));
    EXPECT_FALSE(cinematics.isPlaying());
    EXPECT_EQ(cinematics.count(), 1);
    frames(3);
    // The second shot began at a size of 2.5, and the return must not stop there.
    EXPECT_NEAR(camera.orthographicSize(), 5, 1e-4);  // the size from before the first cinematic
    cinematics.stop();
    EXPECT_TRUE(cinematics.removeTarget(player));
    EXPECT_EQ(cinematics.count(), 0);
    EXPECT_FALSE(cinematics.removeTarget(player));
}

TEST_F(Cinematics, AfterAShownTargetANewOneIsPlayedNotTheOldOne) {
    playCamera(enemy, 0.1f, 0.1f, 5, 0.1f, CameraEase::Linear);
    // Glide, hold and return take 2 frames each, so ten frames see the whole shot through.
    frames(10);
    ASSERT_FALSE(cinematics.isPlaying());
    ASSERT_EQ(cinematics.count(), 1);
    playCamera(player, 0.1f, 1, 5, 0.1f, CameraEase::Linear);
    frames(2);
    EXPECT_EQ(cinematics.currentIndex(), 1);
    EXPECT_NEAR(view().x, -4, 1e-4);
}

TEST_F(Cinematics, LosingTheCurrentTargetMovesOnOrReturns) {
    cinematics.setReturn(0.1f, CameraEase::Linear);
    cinematics.addTarget(enemy, 0.1f, 5);
    cinematics.addTarget(player, 0.1f, 5);
    cinematics.play();
    frames(3);
    EXPECT_TRUE(cinematics.removeTarget(enemy));  // the one being shown
    // The player was at index 1 and moves up to 0 when the entry before it goes; the shot carries
    // on with it.
    EXPECT_EQ(cinematics.currentIndex(), 0);
    frames(3);
    EXPECT_NEAR(view().x, -4, 1e-4);
    plat::destroy(&player.gameObject());
    // A destroyed target was never removed by hand, so the cinematic has to notice the loss, drop
    // the entry and stop.
    frames(2);
    EXPECT_FALSE(cinematics.isPlaying());
    EXPECT_EQ(cinematics.count(), 0);

    cinematics.play();  // nothing to play
    EXPECT_FALSE(cinematics.isPlaying());
}

TEST_F(Cinematics, ClearingStopsAndEmptiesTheList) {
    playCamera(enemy, 0.4f, 5, 3, 0.1f, CameraEase::InQuad);
    frames(3);
    cinematics.clearTargets();
    EXPECT_FALSE(cinematics.isPlaying());
    // Clearing in mid-glide must still bring the view back, though no target is left in the list.
    EXPECT_TRUE(cinematics.isReturning());
    EXPECT_EQ(cinematics.count(), 0);
}

TEST_F(Cinematics, CallsAreLoggedWithTheirArguments) {
    auto& system = plat::Engine::current().system<plat::CameraSystem>();
    // SetUp has already added two follow targets, and those calls are logged in the same system.
    system.clearCalls();
    playCamera(enemy, 0.4f, 0.75f, 2.5f, 0.1f, CameraEase::InQuad);
    cinematics.stop();
    cinematics.removeTarget(enemy);
    const auto& calls = system.calls();
    // With one target listed playCamera skips next(), so these five are the complete sequence.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0], "cinematic.return duration=0.1 ease=InQuad");
    EXPECT_EQ(calls[1], "cinematic.add EnemyCam in=0.4 hold=0.75 zoom=2 ease=OutQuad");
    EXPECT_EQ(calls[2], "cinematic.play");
    EXPECT_EQ(calls[3], "cinematic.stop");
    EXPECT_EQ(calls[4], "cinematic.remove EnemyCam");
    EXPECT_EQ(system.callCount("cinematic."), 5);
}

}  // namespace
