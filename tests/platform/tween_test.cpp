/*
 * Pins the timing and lifetime rules of single tweens by stepping simulated frames of 1/60 s. A
 * test starts tweens on mover, on another object or on plain floats, runs a counted number of
 * frames, and reads values and callback counters, often one frame before a change is due and again
 * on that frame. Time scale, pauses, kills, a destroyed target and a restarted process come in
 * between those runs. The ease curve test needs no process, since it evaluates the curves
 * directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/testing/ProcessRestart.h"
#include "platform/time/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace {

using plat::Ease;
using plat::Vector3;
namespace tween = plat::tween;

class Tweens : public ::testing::Test {
protected:
    plat::testing::TestProcess process;
    plat::testing::FrameDriver& driver = process.driver();
    plat::GameObject* mover = plat::GameObject::create("Mover");
    plat::Transform& t = mover->transform();
};

// Writes what each frame phase saw, to check where completions land.
class PhaseProbe : public plat::Behaviour {
public:
    // Borrowed from the test and written to without a null check, so it must be set before the
    // first frame the probe takes part in.
    std::vector<std::string>* trace = nullptr;

protected:
    void update() override { trace->push_back("update"); }
    void lateUpdate() override { trace->push_back("late"); }
};

// Sixty frames make the second: x is 5 after 30, nothing has completed after 59, and the 60th
// writes 10 before the callback reads it. The ten extra frames show that the callback does not run
// again.
TEST_F(Tweens, OneSecondTweenCompletesOnItsLastFrameAfterWritingTheFinalValue) {
    float seenAtCompletion = -1;
    int completions = 0;
    tween::moveX(t, 10, 1).setEase(Ease::Linear).onComplete([&] {
        seenAtCompletion = t.position().x;
        ++completions;
    });
    driver.runFrames(30);
    EXPECT_NEAR(t.position().x, 5, 0.01);
    driver.runFrames(29);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(tween::isTweening(t));
    driver.step();
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(seenAtCompletion, 10);
    EXPECT_FALSE(tween::isTweening(t));
    driver.runFrames(10);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, CompletionRunsInTheTweenPhaseBetweenUpdateAndLateUpdate) {
    std::vector<std::string> trace;
    auto& probe = mover->addComponent<PhaseProbe>();
    probe.trace = &trace;
    driver.step();  // the probe starts
    // The duration is built from the step size, so the tween ends on exactly the second frame.
    tween::to([] { return 0.f; }, [](float) {}, 1, 2 * driver.stepSize()).onComplete([&] {
        trace.push_back("complete");
    });
    trace.clear();
    driver.runFrames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"update", "late", "update", "complete", "late"}));
}

// The game tween has used 15 of its 60 frames when time stops, and the other 45 finish it once
// time resumes. The float tween ignores the time scale through setUpdate(true) and ends during the
// freeze.
TEST_F(Tweens, TimeScaleZeroFreezesGameTimeTweensButNotUnscaledOnes) {
    float unscaledValue = 0;
    bool gameDone = false, realDone = false;
    tween::moveX(t, 10, 1).setEase(Ease::Linear).onComplete([&] { gameDone = true; });
    tween::to([&] { return unscaledValue; }, [&](float v) { unscaledValue = v; }, 1, 0.5f)
        .setUpdate(true)
        .onComplete([&] { realDone = true; });
    driver.runFrames(15);  // a quarter second
    plat::Time::setTimeScale(0);
    const float frozenAt = t.position().x;
    driver.runFrames(120);
    EXPECT_FLOAT_EQ(t.position().x, frozenAt);
    EXPECT_FALSE(gameDone);
    EXPECT_TRUE(realDone);
    EXPECT_FLOAT_EQ(unscaledValue, 1);
    plat::Time::setTimeScale(1);
    driver.runFrames(45);
    EXPECT_TRUE(gameDone);
    EXPECT_FLOAT_EQ(t.position().x, 10);
}

// At half speed a real frame adds 1/120 s of game time, so 0.5 s takes 60 frames instead of 30.
TEST_F(Tweens, HalfTimeScaleDoublesTheRealDurationOfGameTimeTweens) {
    plat::Time::setTimeScale(0.5f);
    bool done = false;
    tween::moveY(t, 3, 0.5f).onComplete([&] { done = true; });
    driver.runFrames(59);
    EXPECT_FALSE(done);
    driver.step();
    EXPECT_TRUE(done);
}

TEST_F(Tweens, CompletionsOfOneFrameRunInCreationOrder) {
    std::vector<int> order;
    plat::GameObject* other = plat::GameObject::create("Other");
    tween::scale(other->transform(), 2, 0.5f).onComplete([&] { order.push_back(1); });
    tween::moveX(t, 1, 0.5f).onComplete([&] { order.push_back(2); });
    tween::to([] { return 0.f; }, [](float) {}, 1, 0.5f).onComplete([&] { order.push_back(3); });
    driver.runFor(0.5f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// Were the second tween advanced in the frame that creates it, framesOfSecond would be 1 at frame
// 15. It gets 15 frames of its own, 16 to 30.
TEST_F(Tweens, ATweenStartedInACompletionBeginsOnTheNextFrame) {
    int framesOfSecond = 0;
    bool secondDone = false;
    tween::moveX(t, 1, 0.25f).onComplete([&] {
        tween::moveX(t, 0, 0.25f).onUpdate([&] { ++framesOfSecond; }).onComplete([&] { secondDone = true; });
    });
    driver.runFrames(15);
    EXPECT_FLOAT_EQ(t.position().x, 1);
    EXPECT_EQ(framesOfSecond, 0);
    driver.runFrames(15);
    EXPECT_TRUE(secondDone);
    EXPECT_EQ(framesOfSecond, 15);
    EXPECT_FLOAT_EQ(t.position().x, 0);
}

// The delay ends at frame 30 with x at 4, so the tween covers 4 to 10 and passes 7 at frame 45. A
// start value read at creation would give 5 there.
TEST_F(Tweens, StartValueIsReadWhenTheDelayEnds) {
    tween::moveX(t, 10, 0.5f).setDelay(0.5f).setEase(Ease::Linear);
    driver.runFrames(15);
    EXPECT_TRUE(tween::isTweening(t));
    t.setPosition({4, 0, 0});  // moved by someone else while the tween waits
    driver.runFrames(15);
    EXPECT_NEAR(t.position().x, 4, 0.01);
    driver.runFrames(15);
    EXPECT_NEAR(t.position().x, 7, 0.01);
    driver.runFrames(15);
    EXPECT_FLOAT_EQ(t.position().x, 10);
}

// Three cycles of 30 frames complete at frame 90. At frame 45 x is half way from 0 to 2 again,
// which gives 1; a cycle that went on from the last end value would give 3.
TEST_F(Tweens, LoopsRestartEachCycleAndCompleteOnceAtTheEnd) {
    int completions = 0;
    tween::moveX(t, 2, 0.5f).setEase(Ease::Linear).setLoops(3).onComplete([&] { ++completions; });
    driver.runFrames(45);
    EXPECT_NEAR(t.position().x, 1, 0.05);  // half way through the second cycle
    driver.runFrames(44);
    EXPECT_EQ(completions, 0);
    driver.step();
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(t.position().x, 2);

    plat::Tween endless = tween::moveY(t, 1, 0.1f).setLoops(-1).onComplete([&] { ++completions; });
    driver.runFor(5);
    EXPECT_TRUE(endless.isPlaying());
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, KillStopsWhereItIsWithoutCompletingUnlessAsked) {
    plat::GameObject* other = plat::GameObject::create("Other");
    int completions = 0;
    tween::moveX(t, 10, 1).setEase(Ease::Linear).onComplete([&] { ++completions; });
    tween::scale(t, 3, 1).onComplete([&] { ++completions; });
    tween::moveX(other->transform(), 5, 1).onComplete([&] { ++completions; });
    driver.runFrames(30);
    const float x = t.position().x;
    // Both tweens on t are counted and neither completes; x stays near 5 while the other object's
    // tween runs out its 60 frames.
    EXPECT_EQ(tween::kill(t), 2);
    driver.runFrames(60);
    EXPECT_FLOAT_EQ(t.position().x, x);
    EXPECT_EQ(completions, 1);  // only the other object's tween ran on
    EXPECT_FALSE(tween::isTweening(t));

    // Completing on kill writes the end value first; a tween its completion starts lives on.
    tween::moveX(t, 10, 1).onComplete([&] {
        ++completions;
        tween::moveX(t, 0, 1);
    });
    driver.step();
    // Counts the one tween killed, not the one its callback starts. That new tween has had no
    // frame yet, so x still reads 10.
    EXPECT_EQ(tween::kill(t, true), 1);
    EXPECT_FLOAT_EQ(t.position().x, 10);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(tween::isTweening(t));
}

// Time spent paused is not used up: after 30 frames moving and 30 standing still, t needs its
// other 30 to arrive. The other object arrives while t waits.
TEST_F(Tweens, PausedTweensCountAsTweeningAndTogglePauseIsPerTarget) {
    plat::GameObject* other = plat::GameObject::create("Other");
    plat::Tween a = tween::moveX(t, 10, 1).setEase(Ease::Linear);
    tween::moveX(other->transform(), 10, 1).setEase(Ease::Linear);
    driver.runFrames(30);
    EXPECT_EQ(tween::togglePause(t), 1);
    EXPECT_TRUE(tween::isTweening(t));
    EXPECT_FALSE(a.isPlaying());
    const float x = t.position().x;
    driver.runFrames(30);
    EXPECT_FLOAT_EQ(t.position().x, x);
    EXPECT_FLOAT_EQ(other->transform().position().x, 10);
    EXPECT_EQ(tween::togglePause(t), 1);
    driver.runFrames(30);
    EXPECT_FLOAT_EQ(t.position().x, 10);
}

// After the destroy the test reads nothing but its counters and the handle, since mover and t are
// gone.
TEST_F(Tweens, ATweenWhoseTargetIsDestroyedIsDroppedSilently) {
    int updates = 0, completions = 0;
    plat::Tween tw = tween::moveX(t, 10, 1).onUpdate([&] { ++updates; }).onComplete([&] { ++completions; });
    driver.runFrames(10);
    const int before = updates;
    plat::destroy(mover);
    driver.runFrames(120);
    EXPECT_EQ(updates, before);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tw.isActive());
}

TEST_F(Tweens, FloatTweensWithAKeyAreFoundByIt) {
    float value = 3;
    // A float has no object to be looked up by, so its address serves as the key for isTweening
    // and kill.
    tween::to([&] { return value; }, [&](float v) { value = v; }, 0, 3, plat::TweenTarget::key(&value));
    driver.runFrames(60);
    EXPECT_TRUE(tween::isTweening(plat::TweenTarget::key(&value)));
    EXPECT_LT(value, 3);
    EXPECT_GT(value, 0);
    EXPECT_EQ(tween::kill(plat::TweenTarget::key(&value)), 1);
    EXPECT_FALSE(tween::isTweening(plat::TweenTarget::key(&value)));
}

TEST_F(Tweens, HandleOfAFinishedTweenIsInert) {
    plat::Tween tw = tween::moveX(t, 1, 0.1f);
    driver.runFor(0.2f);
    EXPECT_FALSE(tw.isActive());
    // The callback would fail the test if the finished tween still accepted it and kill(true) ran
    // it.
    tw.setEase(Ease::OutBack).onComplete([] { FAIL(); });
    tw.kill(true);
    tw.togglePause();
    driver.runFrames(5);
    EXPECT_FLOAT_EQ(t.position().x, 1);

    plat::Tween stale = tween::moveX(t, 5, 1);
    process.restart();
    EXPECT_FALSE(stale.isActive());
    stale.kill(true);  // belongs to the engine before the restart: nothing happens
}

// Frames with only finished tweens kept leave the phase out; a tween made, or one rewound and
// played through its handle, moves again in the next frame as in a phase that ran.
TEST_F(Tweens, AfterFramesWithNothingOpenANewOrReplayedTweenMovesAgain) {
    // With autoKill off the finished tween stays reachable through its handle, which the rewind
    // and play below rely on.
    plat::Tween kept = tween::moveX(t, 1, 0.1f).setEase(Ease::Linear).setAutoKill(false);
    driver.runFor(0.3f);
    EXPECT_TRUE(kept.isComplete());
    EXPECT_FLOAT_EQ(t.position().x, 1);
    driver.runFrames(3);  // frames with nothing open, the handle left alone

    plat::Transform& other = plat::GameObject::create("Other")->transform();
    tween::moveY(other, 2, 0.1f);  // made with no call on its handle
    driver.step();
    EXPECT_GT(other.position().y, 0);
    driver.runFor(0.3f);
    EXPECT_FLOAT_EQ(other.position().y, 2);

    kept.rewind();
    EXPECT_FLOAT_EQ(t.position().x, 0);
    driver.runFrames(3);
    kept.play();
    driver.step();
    EXPECT_GT(t.position().x, 0);
    driver.runFor(0.3f);
    EXPECT_FLOAT_EQ(t.position().x, 1);
}

TEST_F(Tweens, JumpFollowsHopsAboveTheLineAndLandsOnTheTarget) {
    // Two hops of height 1 over 4 units: at a quarter of the time the first hop peaks at x 1, and
    // at half time it is back on the line at x 2.
    tween::jump(t, {4, 0, 0}, 1, 2, 1).setEase(Ease::Linear);
    driver.runFrames(15);  // middle of the first hop
    EXPECT_NEAR(t.position().y, 1, 0.02);
    EXPECT_NEAR(t.position().x, 1, 0.02);
    driver.runFrames(15);  // between the hops
    EXPECT_NEAR(t.position().y, 0, 0.02);
    driver.runFrames(30);
    EXPECT_FLOAT_EQ(t.position().x, 4);
    EXPECT_FLOAT_EQ(t.position().y, 0);
}

TEST_F(Tweens, DefaultEaseIsOutQuad) {
    tween::moveX(t, 1, 1);
    // Half way in time OutQuad gives 1 - 0.5 * 0.5 = 0.75, where a linear move would be at 0.5.
    driver.runFrames(30);
    EXPECT_NEAR(t.position().x, 0.75f, 0.01);
}

TEST(Ease, CurvesStartAtZeroEndAtOneAndPassTheirMidpoints) {
    struct Case {
        Ease ease;
        float mid;
    };
    // OutBack and OutElastic are above 1 at half time, so a curve may overshoot before it settles
    // on its end value. The OutQuint entry is 1 - 0.5^5 = 0.96875.
    const Case cases[] = {
        {Ease::Linear, 0.5f},      {Ease::InSine, 0.29289f},      {Ease::OutSine, 0.70711f},
        {Ease::InOutSine, 0.5f},   {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
        {Ease::OutBack, 1.08770f}, {Ease::OutElastic, 1.015625f}, {Ease::OutQuint, 0.96875f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_FLOAT_EQ(plat::evaluateEase(c.ease, 0), 0);
        EXPECT_FLOAT_EQ(plat::evaluateEase(c.ease, 1), 1);
        EXPECT_NEAR(plat::evaluateEase(c.ease, 0.5f), c.mid, 1e-3);
    }
}

}  // namespace
