/*
 * Advances the engine by calling its frame method in plain loops that differ in when they stop.
 */
#include "platform/headless/FrameDriver.h"

#include "platform/time/Engine.h"

namespace plat::headless {

void FrameDriver::step(float dt) { engine_->frame(dt); }

void FrameDriver::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine_->frame(step_);
}

void FrameDriver::runFor(float seconds) {
    double elapsed = 0;
    // The margin absorbs rounding in the sum: one second at the default step takes 60 frames.
    while (elapsed + 1e-6 < seconds) {
        engine_->frame(step_);
        elapsed += step_;
    }
}

bool FrameDriver::runUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        engine_->frame(step_);
    }
    // The last frame may have met the condition.
    return pred();
}

}  // namespace plat::headless
