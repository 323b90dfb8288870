#pragma once
// A process for tests: owns the engine and a frame driver, and can "restart the process":
// every object is freed without hooks, every process static and registry (templates, assets,
// signals, run state) goes back to its start-up value, and only what was written to files (the
// store) remains. The start-up routine, when given, runs as a program's main would: on the
// first start and after every restart (registering the templates and scenes it needs).
#include <functional>
#include <memory>

#include "platform/headless/FrameDriver.h"
#include "platform/time/Engine.h"

namespace plat::testing {

// The test process's frame driver, by the name the tests use.
using FrameDriver = headless::FrameDriver;

class TestProcess {
public:
    using StartUp = std::function<void(Engine&)>;

    explicit TestProcess(StartUp startUp = {});
    ~TestProcess();

    Engine& engine() { return *engine_; }
    FrameDriver& driver() { return driver_; }
    void restart();

private:
    StartUp startUp_;
    std::unique_ptr<Engine> engine_;
    FrameDriver driver_;
};

// Runs every registered reset of process statics and the engine's own process state.
void resetProcessStatics();

}  // namespace plat::testing
