#include "platform/time/Time.h"

#include <algorithm>

namespace plat {
namespace {
struct State {
    float unscaledDelta = 0;
    float scale = 1;
    double time = 0;
    double unscaledTime = 0;
    uint64_t frame = 0;
    uint64_t fixedSteps = 0;
    bool inFixed = false;
};
State g;
}  // namespace

float Time::deltaTime() { return g.inFixed ? kFixedDeltaTime : g.unscaledDelta * g.scale; }
float Time::unscaledDeltaTime() { return g.unscaledDelta; }
double Time::time() { return g.time; }
double Time::unscaledTime() { return g.unscaledTime; }
float Time::timeScale() { return g.scale; }
void Time::setTimeScale(float scale) { g.scale = std::max(0.f, scale); }
uint64_t Time::frameCount() { return g.frame; }
uint64_t Time::fixedStepCount() { return g.fixedSteps; }

void Time::reset() { g = State{}; }

void Time::beginFrame(float unscaledDelta) {
    g.unscaledDelta = std::max(0.f, unscaledDelta);
    g.unscaledTime += g.unscaledDelta;
    g.time += static_cast<double>(g.unscaledDelta) * g.scale;
    ++g.frame;
}

void Time::beginFixedStep() { g.inFixed = true; }
void Time::countFixedStep() { ++g.fixedSteps; }
void Time::endFixedStep() { g.inFixed = false; }

}  // namespace plat
