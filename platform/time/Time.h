#pragma once
// Frame time. deltaTime() is the unscaled frame step times the time scale; inside the fixed
// phase it is the fixed step. At time scale 0 game time stands still.
#include <cstdint>

namespace plat {

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;

    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    // Game seconds since start.
    static double time();
    // Real seconds since start.
    static double unscaledTime();
    static double realtimeSinceStartup() { return unscaledTime(); }
    static float timeScale();
    static void setTimeScale(float scale);
    static uint64_t frameCount();
    // Fixed steps run so far.
    static uint64_t fixedStepCount();

    // Driven by the engine.
    static void reset();
    static void beginFrame(float unscaledDelta);
    static void beginFixedStep();
    static void countFixedStep();
    static void endFixedStep();
};

}  // namespace plat
