#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/testing/ProcessRestart.h"
#include "platform/time/MainThread.h"

namespace {

class MainThreadQueue : public ::testing::Test {
protected:
    plat::testing::TestProcess process;
    plat::testing::FrameDriver& driver = process.driver();
    std::vector<int> ran;
};

// A frame with nothing queued skips the queue's lock; everything queued still runs, in order,
// at the frame it is due, however it was queued.
TEST_F(MainThreadQueue, QueuedWorkRunsAtItsFrameInOrder) {
    plat::MainThread::post([this] { ran.push_back(1); });
    plat::MainThread::postAfterFrames(3, [this] { ran.push_back(3); });
    plat::MainThread::post([this] {
        ran.push_back(2);
        // Queued while the queue runs: the next frame's.
        plat::MainThread::post([this] { ran.push_back(20); });
    });
    driver.step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    driver.step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 20}));
    driver.step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 20, 3}));
    driver.runFrames(3);
    EXPECT_EQ(ran.size(), 4u) << "each runs once";

    // After a quiet stretch, new work is still seen.
    plat::MainThread::postAfterFrames(1, [this] { ran.push_back(4); });
    driver.step();
    std::thread other([this] { plat::MainThread::post([this] { ran.push_back(5); }); });
    other.join();
    driver.step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 20, 3, 4, 5}));
}

TEST_F(MainThreadQueue, ClearedWorkNeverRunsAndLaterWorkDoes) {
    plat::MainThread::post([this] { ran.push_back(1); });
    plat::MainThread::postAfterFrames(2, [this] { ran.push_back(2); });
    plat::MainThread::clear();
    driver.runFrames(3);
    EXPECT_TRUE(ran.empty());
    plat::MainThread::post([this] { ran.push_back(3); });
    driver.step();
    EXPECT_EQ(ran, (std::vector<int>{3}));
}

}  // namespace
