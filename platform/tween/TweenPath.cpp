/*
 * Moves an object along straight segments at a speed that is even over the whole path. The
 * component makes one kept tween on first use and replays it, while the driver measures the path
 * when the tween starts and turns progress into a position.
 */
#include "platform/tween/TweenPath.h"

#include <memory>

#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenDriver.h"
#include "platform/tween/TweenSystem.h"

namespace plat {
namespace {

class PathDriver : public TweenDriver {
public:
    PathDriver(Transform& t, std::vector<Vector3> points, bool local, bool relative)
        : t_(&t), points_(std::move(points)), local_(local), relative_(relative) {}

    // Must run once per driver, as it shifts relative points and inserts the start point in place.
    // A rewind keeps the tween started, so it does not run again.
    void startup() override {
        Transform* t = t_.get();
        if (!t) return;
        Vector3 start = local_ ? t->localPosition() : t->position();
        if (relative_)
            for (auto& p : points_) p += start;
        points_.insert(points_.begin(), start);
        lengths_.assign(points_.size(), 0.f);
        // Running length up to each point: segments of 3 and 1 give 0, 3, 4. Progress 0.5 is then
        // length 2, two thirds along the first segment.
        for (size_t i = 1; i < points_.size(); ++i)
            lengths_[i] = lengths_[i - 1] + Vector3::distance(points_[i - 1], points_[i]);
    }

    void apply(float p) override {
        Transform* t = t_.get();
        if (!t || points_.empty()) return;
        const float total = lengths_.back();
        Vector3 v = points_.back();
        if (total <= 0 || p <= 0) {
            v = p <= 0 ? points_.front() : points_.back();
        } else if (p < 1) {
            const float at = p * total;
            size_t i = 1;
            while (i + 1 < points_.size() && lengths_[i] < at) ++i;
            const float seg = lengths_[i] - lengths_[i - 1];
            // A segment of no length, from a repeated waypoint, would divide by zero; its end
            // point is used.
            const float f = seg > 0 ? (at - lengths_[i - 1]) / seg : 1.f;
            v = Vector3::lerp(points_[i - 1], points_[i], f);
        }
        if (local_) {
            t->setLocalPosition(v);
        } else {
            t->setPosition(v);
        }
    }

private:
    Ref<Transform> t_;
    std::vector<Vector3> points_;
    std::vector<float> lengths_;
    bool local_, relative_;
};

}  // namespace

void TweenPath::onCreate() { ensureTween(); }

void TweenPath::ensureTween() {
    // The tween is kept after completing, so it stays active and is reused; settings changed later
    // are not read.
    if (tween_.isActive() || destroying()) return;
    if (waypoints.empty()) Log::warning("path on '", gameObject().name(), "' has no waypoints");
    tween_ = TweenSystem::current().create(std::make_unique<PathDriver>(transform(), waypoints, local, relative),
                                           duration, transform());
    tween_.setEase(ease).setLoops(loops).setDelay(delay).setAutoKill(false);
    if (!autoPlay) tween_.pause();
}

void TweenPath::play() {
    ensureTween();
    tween_.play();
}

void TweenPath::rewind() {
    ensureTween();
    tween_.rewind();
    // Tween::rewind always leaves the tween paused.
    if (autoPlay) tween_.play();
}

}  // namespace plat
