/*
 * Checks when routines and delayed calls run, and what ends them. Runner offers small coroutines
 * that wait on different phases and count or log each time they wake, and the tests start them,
 * drive frames and compare the counts. Routines are started through the behaviour and end with its
 * deactivation, while calls made with invoke outlast that and end with destruction. Time moves
 * only when the driver steps, so each count follows from the frames driven.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/app/Log.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/testing/ProcessRestart.h"
#include "platform/time/Time.h"

namespace {

// Only endOfFrame() and update() write here, which lets a test compare their places within a
// frame.
std::vector<std::string> gLog;

class Runner : public plat::Behaviour {
public:
    // Shared by count() and forever(), so with several such routines on one Runner it is their
    // total.
    int steps = 0;

    // The wait is taken by value and awaited anew on each round, so n rounds take n full waits one
    // after another.
    plat::Routine count(plat::wait::Seconds w, int n) {
        for (int i = 0; i < n; ++i) {
            co_await w;
            ++steps;
        }
    }
    plat::Routine forever() {
        // The wait comes before the count, so starting the routine adds nothing and each later
        // wake adds one. It has no end of its own: it must be stopped, or its object switched off
        // or destroyed.
        for (;;) {
            co_await plat::wait::nextFrame();
            ++steps;
        }
    }
    plat::Routine endOfFrame() {
        gLog.push_back("routine:first");
        co_await plat::wait::endOfFrame();
        gLog.push_back("routine:end-of-frame");
    }
    // Writes through a reference across frames, so the caller's variable must outlive the routine.
    // Adding 1, 10 and, in parent(), 100 lets the sum show which parts have run.
    plat::Routine child(int& out) {
        co_await plat::wait::nextFrame();
        out += 1;
        co_await plat::wait::nextFrame();
        out += 10;
    }
    plat::Routine parent(int* out) {
        co_await child(*out);
        *out += 100;
    }
    plat::Routine fixed(int* out) {
        for (;;) {
            co_await plat::wait::fixedStep();
            ++*out;
        }
    }
    // Has no wait of its own, so it wakes only if the scheduler sees the phase its child waits in.
    plat::Routine nestedFixed(int* out) { co_await fixed(out); }
    plat::Routine endOfFrames(int* out) {
        for (;;) {
            co_await plat::wait::endOfFrame();
            ++*out;
        }
    }
    plat::Routine frames(int* out) {
        for (;;) {
            co_await plat::wait::nextFrame();
            ++*out;
        }
    }
    void update() override { gLog.push_back("update"); }
};

class Routines : public ::testing::Test {
protected:
    void SetUp() override { gLog.clear(); }
    plat::testing::TestProcess process;
    plat::testing::FrameDriver& driver = process.driver();
    // Needs the process to be up already, so it has to stay declared after it.
    Runner& runner = plat::GameObject::create("Runner")->addComponent<Runner>();
};

TEST_F(Routines, FirstStepRunsInsideStart) {
    int out = 0;
    runner.startRoutine(runner.parent(&out));
    // The start has run through parent() into child() as far as its first wait, which comes before
    // the first addition.
    EXPECT_EQ(out, 0);
    gLog.clear();
    runner.startRoutine(runner.endOfFrame());
    EXPECT_EQ(gLog, (std::vector<std::string>{"routine:first"}));
}

TEST_F(Routines, EndOfFrameResumesAfterUpdateInTheSameFrame) {
    driver.step();  // start hooks run
    gLog.clear();
    runner.startRoutine(runner.endOfFrame());
    driver.step();
    // Started outside a frame: the wait began before this frame's update and ends at its end.
    EXPECT_EQ(gLog, (std::vector<std::string>{"routine:first", "update", "routine:end-of-frame"}));
}

TEST_F(Routines, EndsWhenItsObjectIsDeactivatedOrDestroyed) {
    auto h = runner.startRoutine(runner.forever());
    driver.runFrames(3);
    EXPECT_EQ(runner.steps, 3);
    runner.gameObject().setActive(false);
    // No frame is driven between switching off and this check: the routine ends at once.
    EXPECT_FALSE(process.engine().scheduler().isRunning(h));
    runner.gameObject().setActive(true);
    driver.runFrames(3);
    // Switching the object on again does not bring the old routine back, so the count stays at 3.
    EXPECT_EQ(runner.steps, 3);

    h = runner.startRoutine(runner.forever());
    plat::destroy(&runner.gameObject());
    EXPECT_FALSE(process.engine().scheduler().isRunning(h));
}

TEST_F(Routines, StartOnInactiveObjectFailsWithAWarning) {
    runner.gameObject().setActive(false);
    plat::Log::Capture capture;
    auto h = runner.startRoutine(runner.forever());
    EXPECT_FALSE(h);
    EXPECT_EQ(capture.count(plat::LogLevel::Warning), 1);
}

TEST_F(Routines, StopByHandle) {
    auto h = runner.startRoutine(runner.forever());
    driver.runFrames(2);
    runner.stopRoutine(h);
    driver.runFrames(2);
    EXPECT_EQ(runner.steps, 2);
}

TEST_F(Routines, GameSecondsAndDelayedCallsWaitAtTimeScaleZeroWhileRealSecondsGoOn) {
    int real = 0, called = 0;
    runner.startRoutine(runner.count(plat::wait::seconds(0.5f), 1));
    struct RealCounter : plat::Behaviour {
        int* out = nullptr;
        plat::Routine run() {
            co_await plat::wait::realSeconds(0.5f);
            ++*out;
        }
    };
    auto& rc = runner.gameObject().addComponent<RealCounter>();
    // Set before the start, since run() writes through this pointer once its wait is over.
    rc.out = &real;
    rc.startRoutine(rc.run());
    runner.invoke("Later", 0.5f, [&called] { ++called; });
    EXPECT_TRUE(runner.isInvoking("Later"));

    plat::Time::setTimeScale(0);
    // Two seconds pass in real time but none in game time, so only the real wait of 0.5 s ends.
    driver.runFor(2.f);
    EXPECT_EQ(runner.steps, 0);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(real, 1);

    plat::Time::setTimeScale(1);
    // The game waits still have their whole 0.5 s to go, and 0.6 s covers it with some margin.
    driver.runFor(0.6f);
    EXPECT_EQ(runner.steps, 1);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(runner.isInvoking("Later"));
}

TEST_F(Routines, DelayedCallsSurviveDeactivationCancelAndEndWithDestruction) {
    int a = 0, b = 0;
    runner.invoke("A", 0.1f, [&a] { ++a; });
    runner.invoke("B", 0.1f, [&b] { ++b; });
    runner.cancelInvoke("B");
    // Unlike a routine, a delayed call still comes when its object is inactive; destruction below
    // is what drops it.
    runner.gameObject().setActive(false);
    driver.runFor(0.2f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);

    runner.invoke("A", 0.1f, [&a] { ++a; });
    plat::destroy(&runner.gameObject());
    driver.runFor(0.2f);
    EXPECT_EQ(a, 1);
}

TEST_F(Routines, DueItemsRunByDueTimeThenStartOrder) {
    std::vector<int> order;
    runner.invoke("late", 0.30f, [&order] { order.push_back(3); });
    runner.invoke("early", 0.10f, [&order] { order.push_back(1); });
    runner.invoke("same-1", 0.20f, [&order] { order.push_back(2); });
    runner.invoke("same-2", 0.20f, [&order] { order.push_back(22); });
    driver.step(1.f);  // everything falls due in one frame
    // The order follows the delays, not the calls: 0.10, 0.20, 0.20, 0.30. The two at 0.20 keep
    // the order in which they were made, so 2 comes before 22.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 22, 3}));
}

// A frame skips the delayed calls while none can be due: a call made later with a shorter delay,
// one made inside a call and one left after a cancel still run in the frame they fall due.
TEST_F(Routines, DelayedCallsRunInTheFrameTheyFallDueWhateverWaitsLonger) {
    std::vector<std::string> ran;
    // Tags each name with the frame it ran in, so the log pins both order and timing.
    auto at = [&ran](const char* name) {
        return [&ran, name] { ran.push_back(std::string(name) + "@" + std::to_string(plat::Time::frameCount())); };
    };
    driver.step(0.1f);
    const uint64_t start = plat::Time::frameCount();
    runner.invoke("long", 1.0f, at("long"));
    driver.step(0.1f);
    runner.invoke("short", 0.15f, [&] {
        at("short")();
        runner.invoke("inner", 0.05f, at("inner"));
    });
    runner.invoke("cancelled", 0.05f, at("cancelled"));
    runner.invoke("kept", 0.35f, at("kept"));
    runner.cancelInvoke("cancelled");
    for (int i = 0; i < 12; ++i) driver.step(0.1f);
    auto frame = [start](uint64_t n) { return "@" + std::to_string(start + n); };
    // Counted from start in frames of 0.1 s: "short" is made at 0.1 and due at 0.25, so it runs in
    // frame 3. "inner" is made there, at 0.3, due at 0.35, and runs in frame 4. "kept" is due at
    // 0.45 and runs in frame 5, and "long" at 1.0 in frame 10.
    EXPECT_EQ(
        ran, (std::vector<std::string>{"short" + frame(3), "inner" + frame(4), "kept" + frame(5), "long" + frame(10)}));
}

TEST_F(Routines, NestedRoutineRunsAsPartOfTheParent) {
    int out = 0;
    runner.startRoutine(runner.parent(&out));
    driver.step();
    EXPECT_EQ(out, 1);
    driver.step();
    // The child adds 10 and ends, and the parent goes on in the same frame to add its 100: 1 + 10
    // + 100.
    EXPECT_EQ(out, 111);
}

TEST_F(Routines, FixedStepsFollowScaledTimeInTwentyMillisecondSteps) {
    int steps = 0;
    runner.startRoutine(runner.fixed(&steps));
    driver.runFor(1.f);
    // One second holds 50 steps of 0.02 s; one step either way is allowed for where the frames
    // fall.
    EXPECT_NEAR(steps, 50, 1);
    plat::Time::setTimeScale(0);
    int frozen = steps;
    driver.runFor(1.f);
    EXPECT_EQ(steps, frozen);
}

TEST_F(Routines, CachedWaitServesSeveralRoutines) {
    const plat::wait::Seconds half = plat::wait::seconds(0.5f);
    runner.startRoutine(runner.count(half, 2));
    driver.runFor(0.25f);
    runner.startRoutine(runner.count(half, 1));
    driver.runFor(0.3f);
    // The first routine's waits end near 0.5 and 1.0 s, and the second's, begun at 0.25, near
    // 0.75. The checks at about 0.55, 0.85 and 1.15 s each fall just after one of them.
    EXPECT_EQ(runner.steps, 1);  // the first one's first wait
    driver.runFor(0.3f);
    EXPECT_EQ(runner.steps, 2);  // the second one's
    driver.runFor(0.3f);
    EXPECT_EQ(runner.steps, 3);
}

// The scheduler only looks through the routines of a phase some routine waits in: a routine
// waiting there, alone or beside others that stopped, nested or not, still wakes.
TEST_F(Routines, AWaitingRoutineWakesWhateverTheOthersOfItsPhaseDo) {
    Runner& r = runner;
    struct Case {
        const char* name;
        std::function<plat::Routine(int*)> make;
    };
    const Case cases[] = {
        {"fixed step", [&r](int* out) { return r.fixed(out); }},
        {"fixed step, nested", [&r](int* out) { return r.nestedFixed(out); }},
        {"end of frame", [&r](int* out) { return r.endOfFrames(out); }},
        {"next frame", [&r](int* out) { return r.frames(out); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int alone = 0, stopped = 0, kept = 0;
        auto first = runner.startRoutine(c.make(&alone));
        driver.runFrames(6);
        // A loose bound, because a frame need not hold exactly one fixed step.
        EXPECT_GE(alone, 3) << "a routine alone in its phase";
        runner.stopRoutine(first);
        auto other = runner.startRoutine(c.make(&stopped));
        auto keeper = runner.startRoutine(c.make(&kept));
        driver.runFrames(2);
        runner.stopRoutine(other);
        // Both counts are taken right at the stop, so the checks below see only what happened
        // after it.
        const int before = kept, stoppedAt = stopped;
        driver.runFrames(6);
        EXPECT_GE(kept - before, 3) << "the one left after the other stopped";
        EXPECT_EQ(stopped, stoppedAt);
        // The routine writes to this round's kept, so it must stop before that variable goes out
        // of scope.
        runner.stopRoutine(keeper);
    }
}

}  // namespace
