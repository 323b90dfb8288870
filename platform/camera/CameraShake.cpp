/*
 * Holds the running shakes and sums their offsets into one per step. A shake is a chain of equal
 * time segments, each leading from one point to the next; step works out the current segment from
 * the elapsed time and draws new points as it enters them.
 */
#include "platform/camera/CameraShake.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "platform/app/Random.h"
#include "platform/camera/CameraEase.h"
#include "platform/camera/CameraSystem.h"
#include "platform/time/Engine.h"

namespace plat {

CameraShake::CameraShake() { shakes_.reserve(32); }

void CameraShake::shake(float duration, Vector2 strength, int vibrato, float randomness, float smoothness) {
    if (CameraSystem& system = Engine::current().system<CameraSystem>(); system.recording()) {
        std::ostringstream line;
        line << "shake time=" << duration << " strength=(" << strength.x << ", " << strength.y
             << ") vibrato=" << vibrato << " randomness=" << randomness << " smoothness=" << smoothness;
        system.record(line.str());
    }
    // Also rejects NaN. The call has already been logged by now, so the log includes shakes that
    // never start.
    if (!(duration > 0)) return;
    Shake s;
    s.duration = duration;
    s.strength = strength;
    // At least 1, because both the fade and the segment length divide by it.
    s.vibrato = std::max(1, vibrato);
    s.randomness = std::clamp(randomness, 0.f, 1.f);
    s.smoothness = std::clamp(smoothness, 0.f, 1.f);
    s.angle = Random::cosmetic(CosmeticStream::Shake).range(0.f, 360.f);
    s.to = pointAt(s, 1);
    shakes_.push_back(s);
}

// Point index of a shake (1..vibrato) in the current direction; it fades to 0 at the last.
Vector2 CameraShake::pointAt(const Shake& s, int index) {
    // With vibrato 10, point 1 has 0.9 of the strength, point 5 has 0.5 and point 10 has 0.
    const float fade = 1 - static_cast<float>(index) / static_cast<float>(s.vibrato);
    const float r = s.angle * std::numbers::pi_v<float> / 180.f;
    return {std::cos(r) * s.strength.x * fade, std::sin(r) * s.strength.y * fade};
}

Vector2 CameraShake::step(float dt) {
    Vector2 offset{};
    for (auto& s : shakes_) {
        s.elapsed += dt;
        if (s.elapsed >= s.duration) continue;
        const float segment = s.duration / static_cast<float>(s.vibrato);
        // For duration 1 and vibrato 10 a segment lasts 0.1, so elapsed 0.25 falls in segment 2
        // with u = 0.5. The cap guards against rounding up to vibrato.
        const int at = std::min(static_cast<int>(s.elapsed / segment), s.vibrato - 1);
        // A long frame may cross several segments; walking through each keeps from and to adjacent
        // points of the chain.
        while (s.segment < at) {
            ++s.segment;
            s.from = s.to;
            const float turn = Random::cosmetic(CosmeticStream::Shake).range(-1.f, 1.f) * s.randomness * 180.f;
            s.angle = std::fmod(s.angle + 180.f + turn, 360.f);
            s.to = pointAt(s, s.segment + 1);
        }
        const float u = std::clamp((s.elapsed - static_cast<float>(s.segment) * segment) / segment, 0.f, 1.f);
        const float w = u + (evaluateEase(CameraEase::InOutSine, u) - u) * s.smoothness;
        offset += Vector2::lerp(s.from, s.to, w);
    }
    std::erase_if(shakes_, [](const Shake& s) { return s.elapsed >= s.duration; });
    return offset;
}

}  // namespace plat
