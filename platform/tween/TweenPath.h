#pragma once
// A path tween placed on a template: its object moves from where it stands through the
// waypoints (straight segments, at an even speed over the whole length). The tween is made
// when the object is first activated; with autoPlay it plays at once. It is kept after it
// completes, so it can be rewound and played again. rewind() puts the object back at the
// start of the path; the path then plays again from there when autoPlay is set, and waits for
// play() otherwise.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace plat {

class TweenPath : public Behaviour {
public:
    TweenPath() = default;
    TweenPath(std::vector<Vector3> points, float seconds) : waypoints(std::move(points)), duration(seconds) {}

    // Settings, read when the tween is made.
    std::vector<Vector3> waypoints;
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    int loops = 1;
    bool local = false;     // waypoints in the parent's space (local position)
    bool relative = false;  // waypoints as offsets from the start point
    bool autoPlay = true;

    void play();
    void rewind();
    Tween tween() const { return tween_; }

protected:
    void onCreate() override;

private:
    void ensureTween();
    Tween tween_;
};

}  // namespace plat
