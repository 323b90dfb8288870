/*
 * Checks when a ParticleSystem reports collisions and to whom. While it plays, it tests a circle
 * around itself against 2D colliders at a fixed interval, and calls onParticleCollision on the
 * effect and on the object it touched. Catcher components write these calls into one global list,
 * stamped with the physics step, and the tests compare receivers, order and step numbers. Time
 * moves only when a test steps the driver.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/testing/ProcessRestart.h"
#include "platform/time/Time.h"

namespace {

struct Hit {
    std::string receiver, other;
    uint64_t step;
};
// Global because a Catcher knows nothing of the fixture; SetUp clears it, since it outlasts a
// single test.
std::vector<Hit> gHits;

class Catcher : public plat::Behaviour {
public:
    bool offOnHit = false;
    void onParticleCollision(plat::GameObject& other) override {
        gHits.push_back({gameObject().name(), other.name(), plat::Time::fixedStepCount()});
        // Switches off after recording, so the hit that caused it is still in the list.
        if (offOnHit) gameObject().setActive(false);
    }
};

class ParticleHits : public ::testing::Test {
protected:
    // Must stay the first member: members are initialised in order of declaration, and the effect
    // below is created inside this process.
    plat::testing::TestProcess process;
    plat::GameObject* fx = plat::GameObject::create("Fx");
    plat::ParticleSystem& particles = fx->addComponent<plat::ParticleSystem>();

    void SetUp() override {
        gHits.clear();
        fx->addComponent<Catcher>();
        particles.setCollisionCircle(1);
        particles.setHitInterval(0.1f);
    }
    plat::GameObject* target(const char* name, plat::Vector3 at, int layer = 0) {
        plat::GameObject* g = plat::GameObject::create(name);
        g->transform().setPosition(at);
        g->setLayer(layer);
        g->addComponent<plat::BoxCollider2D>();
        g->addComponent<Catcher>();
        return g;
    }
    // Runs frames until n more physics steps have run.
    void steps(int n) {
        // Waits on the physics counter and not on a number of frames, because the expected hits
        // are given in physics steps and a frame need not hold exactly one.
        const uint64_t target = plat::Time::fixedStepCount() + static_cast<uint64_t>(n);
        while (plat::Time::fixedStepCount() < target) process.driver().step(0.02f);
    }
    std::vector<uint64_t> stepsOf(const std::string& receiver) const {
        std::vector<uint64_t> out;
        for (const auto& h : gHits)
            if (h.receiver == receiver) out.push_back(h.step);
        return out;
    }
};

TEST_F(ParticleHits, PlayPauseAndStopMoveThroughTheirStates) {
    EXPECT_FALSE(particles.isPlaying());
    particles.pause();  // a stopped system stays stopped
    EXPECT_FALSE(particles.isPaused());
    particles.play();
    EXPECT_TRUE(particles.isPlaying());
    particles.pause();
    EXPECT_TRUE(particles.isPaused());
    EXPECT_FALSE(particles.isPlaying());
    particles.play();
    EXPECT_TRUE(particles.isPlaying());
    particles.stop();
    EXPECT_FALSE(particles.isPlaying() || particles.isPaused());
    particles.play();
    // Deactivating ends play rather than pausing it.
    fx->setActive(false);
    EXPECT_FALSE(particles.isPlaying());
    particles.play();  // an inactive system does not start
    EXPECT_FALSE(particles.isPlaying());
}

TEST_F(ParticleHits, CollisionsTickAtTheHitIntervalWhilePlayingToBothSides) {
    target("Enemy", {0.5f, 0});
    steps(3);
    EXPECT_TRUE(gHits.empty());  // not playing
    particles.play();
    // Taken before the run, so it is the index of the next physics step. The interval of 0.1 s is
    // five steps of 0.02 s, and the eleven steps cover start to start + 10, which gives three
    // hits.
    const uint64_t start = plat::Time::fixedStepCount();
    steps(11);
    // A hit is stamped with the index of the physics step that made it.
    std::vector<uint64_t> expected{start, start + 5, start + 10};
    EXPECT_EQ(stepsOf("Fx"), expected);
    EXPECT_EQ(stepsOf("Enemy"), expected);
    // Within one tick the effect hears of the hit first and the target second.
    EXPECT_EQ(gHits[0].other, "Enemy");
    EXPECT_EQ(gHits[1].other, "Fx");

    // Paused, the clock holds; playing on keeps the rhythm.
    particles.pause();
    steps(20);
    EXPECT_EQ(stepsOf("Fx").size(), 3u);
    particles.play();
    steps(5);
    // The last hit was at start + 10. The 20 paused steps do not count towards the interval, so
    // five playing steps complete it at start + 35.
    EXPECT_EQ(stepsOf("Fx").back(), start + 10 + 20 + 5);

    // Stopped and played again, the first tick comes at once.
    particles.stop();
    particles.play();
    steps(1);
    EXPECT_EQ(stepsOf("Fx").back(), start + 36);
}

TEST_F(ParticleHits, OneCallbackPerObjectAndTickOnlyForCollidersOnTheMask) {
    plat::GameObject* big = target("Big", {0.5f, 0});
    // A second collider on the same object: both touch the circle, yet each side gets a single
    // callback.
    big->addComponent<plat::CircleCollider2D>(0.5f);
    target("Far", {3, 0});
    // Close enough to be hit, but on layer 7, which the mask leaves out; "Far" is on the right
    // layer but beyond the radius of 1.
    target("Ghost", {-0.5f, 0}, 7);
    particles.setCollidesWith(plat::LayerMask::of(0));
    particles.play();
    steps(1);
    EXPECT_EQ(stepsOf("Fx").size(), 1u);
    EXPECT_EQ(stepsOf("Big").size(), 1u);
    EXPECT_TRUE(stepsOf("Far").empty());
    EXPECT_TRUE(stepsOf("Ghost").empty());
}

TEST_F(ParticleHits, AnObjectSwitchedOffByItsHitGetsNothingFurther) {
    target("A", {0.5f, 0});
    target("B", {-0.5f, 0});
    fx->getComponent<Catcher>()->offOnHit = true;  // the effect ends on its first hit
    // No wait between ticks, so an effect that wrongly played on would add hits within the three
    // steps.
    particles.setHitInterval(0);
    particles.play();
    steps(3);
    // An assertion that ends the test, because the lines below index the list. The effect turns
    // itself off on hitting A; A still gets its side of that hit, and B gets nothing.
    ASSERT_EQ(gHits.size(), 2u);
    EXPECT_EQ(gHits[0].receiver, "Fx");
    EXPECT_EQ(gHits[0].other, "A");
    EXPECT_EQ(gHits[1].receiver, "A");
    EXPECT_FALSE(particles.isPlaying());
}

}  // namespace
