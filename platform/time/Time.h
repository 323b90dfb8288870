#pragma once
// Frame time. deltaTime() is the unscaled frame step times the time scale; inside the fixed
// phase it is the fixed step. At time scale 0 game time stands still.
#include <cstdint>

namespace plat {

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;

    // The readers are inline: the frame's systems and behaviours ask them many times a frame.
    static float deltaTime() { return state_.inFixed ? kFixedDeltaTime : state_.unscaledDelta * state_.scale; }
    static float unscaledDeltaTime() { return state_.unscaledDelta; }
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    // Game seconds since start.
    static double time() { return state_.time; }
    // Real seconds since start.
    static double unscaledTime() { return state_.unscaledTime; }
    static double realtimeSinceStartup() { return unscaledTime(); }
    static float timeScale() { return state_.scale; }
    static void setTimeScale(float scale);
    static uint64_t frameCount() { return state_.frame; }
    // Fixed steps run so far.
    static uint64_t fixedStepCount() { return state_.fixedSteps; }

    // Driven by the engine.
    static void reset();
    static void beginFrame(float unscaledDelta);
    static void beginFixedStep() { state_.inFixed = true; }
    static void countFixedStep() { ++state_.fixedSteps; }
    static void endFixedStep() { state_.inFixed = false; }

private:
    struct State {
        float unscaledDelta;
        float scale;
        double time;
        double unscaledTime;
        uint64_t frame;
        uint64_t fixedSteps;
        bool inFixed;
    };
    static constexpr State kStart{0, 1, 0, 0, 0, 0, false};
    static inline State state_ = kStart;
};

}  // namespace plat
