#pragma once
// A process for tests: owns the engine and a frame driver, and can "restart the process":
// every object is freed without hooks, every process static goes back to its start-up value,
// and only what was written to files (the store) remains.
#include <memory>

#include "platform/headless/FrameDriver.h"
#include "platform/time/Engine.h"

namespace plat::testing {

// The test process's frame driver, by the name the tests use.
using FrameDriver = headless::FrameDriver;

class TestProcess {
public:
    TestProcess();
    ~TestProcess();

    Engine& engine() { return *engine_; }
    FrameDriver& driver() { return driver_; }
    void restart();

private:
    std::unique_ptr<Engine> engine_;
    FrameDriver driver_;
};

// Runs every registered reset of process statics and the engine's own process state.
void resetProcessStatics();

}  // namespace plat::testing
