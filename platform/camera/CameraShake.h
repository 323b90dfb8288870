#pragma once
// Shakes the view: each shake moves through `vibrato` points over its duration, each in a
// direction about opposite the last (turned by up to randomness × 180° either way; the first
// direction is random), scaled by the strength on x and y and fading to rest at the end.
// Smoothness 0 moves straight between points, 1 eases into and out of each. Shakes add up.
// Game time; directions come from the cosmetic shake stream.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vector2.h"

namespace plat {

class CameraShake : public Component {
public:
    CameraShake();

    void shake(float duration, Vector2 strength, int vibrato = 10, float randomness = 0.1f, float smoothness = 0.1f);
    bool isShaking() const { return !shakes_.empty(); }
    void stopShaking() { shakes_.clear(); }

    // The camera system's step: the offset to add to the view this frame.
    Vector2 step(float dt);

protected:
    void onDisable() override { shakes_.clear(); }

private:
    struct Shake {
        float duration;
        Vector2 strength;
        int vibrato;
        float randomness;
        float smoothness;
        float elapsed = 0;
        float angle;  // degrees, of the point being headed for
        int segment = 0;
        Vector2 from{}, to{};
    };
    static Vector2 pointAt(const Shake& s, int index);

    std::vector<Shake> shakes_;
};

}  // namespace plat
