/*
 * Advances the shared clock state once a frame; negative steps and scales are clamped to zero so
 * beginFrame cannot turn time back.
 */
#include "platform/time/Time.h"

#include <algorithm>

namespace plat {

void Time::setTimeScale(float scale) { state_.scale = std::max(0.f, scale); }

void Time::reset() { state_ = kStart; }

void Time::beginFrame(float unscaledDelta) {
    state_.unscaledDelta = std::max(0.f, unscaledDelta);
    state_.unscaledTime += state_.unscaledDelta;
    state_.time += static_cast<double>(state_.unscaledDelta) * state_.scale;
    ++state_.frame;
}

}  // namespace plat
