#pragma once
// Drives the frame loop without a window (the headless game and the tests): fixed frame steps,
// run counts, run for a time, run until a condition holds.
#include <functional>

namespace plat {
class Engine;
}

namespace plat::headless {

class FrameDriver {
public:
    static constexpr float kDefaultStep = 1.f / 60.f;

    explicit FrameDriver(Engine& engine, float step = kDefaultStep) : engine_(&engine), step_(step) {}

    float stepSize() const { return step_; }
    void setStepSize(float step) { step_ = step; }

    void step(float dt);
    void step() { step(step_); }
    void runFrames(int frames);
    // Frames until at least this many unscaled seconds have passed.
    void runFor(float seconds);
    // Frames until pred() holds (checked before each frame); false if maxFrames ran out.
    bool runUntil(const std::function<bool()>& pred, int maxFrames = 100000);

    void rebind(Engine& engine) { engine_ = &engine; }

private:
    Engine* engine_;
    float step_;
};

}  // namespace plat::headless
