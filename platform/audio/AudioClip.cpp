#include "platform/audio/AudioClip.h"

#include <cmath>

namespace plat {

// A negative or not-a-number length would make a clip that never ends or never starts.
AudioClip::AudioClip(std::string name, float lengthSeconds)
    : name_(std::move(name)), length_(std::isfinite(lengthSeconds) && lengthSeconds > 0 ? lengthSeconds : 0.f) {}

}  // namespace plat
