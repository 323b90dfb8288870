/*
 * Keeps a list of weighted targets and, once per step, moves its own smoothed centre towards their
 * weighted mean. That centre is kept in position_ from step to step, so a cinematic that moves the
 * view elsewhere does not disturb the follow. The view passed to step matters only on the first
 * step after enabling, when it becomes the starting point.
 */
#include "platform/camera/CameraFollow.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/camera/CameraSystem.h"
#include "platform/core/GameObject.h"
#include "platform/time/Engine.h"

namespace plat {

CameraSystem* CameraFollow::recordingLog() const {
    CameraSystem& system = Engine::current().system<CameraSystem>();
    return system.recording() ? &system : nullptr;
}

void CameraFollow::record(CameraSystem& system, std::string line) { system.record(std::move(line)); }

void CameraFollow::addTarget(Transform& target, float horizontalInfluence, float verticalInfluence, float blendDuration,
                             Vector2 offset) {
    log([&] {
        std::ostringstream s;
        s << "follow.add " << target.gameObject().name() << " h=" << horizontalInfluence << " v=" << verticalInfluence
          << " blend=" << blendDuration << " offset=(" << offset.x << ", " << offset.y << ")";
        return s.str();
    });
    // Adding a listed target again replaces its settings but keeps its elapsed time, so a finished
    // blend does not restart unless the new duration is longer.
    CameraTarget settings{&target, horizontalInfluence, verticalInfluence, blendDuration, offset};
    for (auto& e : entries_)
        if (e.settings.target == &target) {
            e.settings = settings;
            return;
        }
    entries_.push_back({settings, 0});
}

bool CameraFollow::removeTarget(const Transform& target) {
    log([&] { return "follow.remove " + target.gameObject().name(); });
    const size_t before = entries_.size();
    std::erase_if(entries_, [&](const Entry& e) { return e.settings.target == &target; });
    return entries_.size() != before;
}

void CameraFollow::replaceTargets(std::vector<CameraTarget> targets) {
    log([&] { return "follow.replace " + std::to_string(targets.size()); });
    // Every entry starts its blend from 0, even one that was listed before. Null targets are
    // skipped, and duplicates are not merged.
    entries_.clear();
    for (auto& t : targets)
        if (t.target) entries_.push_back({std::move(t), 0});
}

bool CameraFollow::hasTarget(const Transform& target) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.settings.target == &target; });
}

Vector2 CameraFollow::step(float dt, Vector2 current) {
    if (!synced_) {
        position_ = current;
        synced_ = true;
    }
    // A target that is gone leaves the list (read once per target).
    Vector2 sum{}, weight{};
    bool gone = false;
    for (auto& e : entries_) {
        const Transform* target = e.settings.target.get();
        if (!target) {
            gone = true;
            continue;
        }
        e.elapsed += dt;
        // Blend scales a target's weight against the others. A lone target has its blend cancelled
        // by the division below, so it is headed for at full strength from the start.
        const float blend = e.settings.blendDuration > 0 ? std::min(e.elapsed / e.settings.blendDuration, 1.f) : 1.f;
        const Vector3 p = target->position();
        // Negative influences count as 0, which keeps the weight sums from cancelling out or
        // turning negative.
        const float wx = std::max(0.f, e.settings.horizontalInfluence) * blend;
        const float wy = std::max(0.f, e.settings.verticalInfluence) * blend;
        sum.x += (p.x + e.settings.offset.x) * wx;
        sum.y += (p.y + e.settings.offset.y) * wy;
        weight.x += wx;
        weight.y += wy;
    }
    // Erasing waits until the loop is done, since it would invalidate the loop's iterators.
    if (gone) std::erase_if(entries_, [](const Entry& e) { return !e.settings.target; });
    // Weights 1 at x = 0 and 3 at x = 10 give 30 / 4 = 7.5. An axis without weight keeps its
    // present value, which also avoids dividing by 0.
    const Vector2 goal{weight.x > 0 ? sum.x / weight.x : position_.x, weight.y > 0 ? sum.y / weight.y : position_.y};
    if (smoothness_ <= 0) {
        position_ = goal;
    } else {
        if (dt != factorDt_ || smoothness_ != factorSmoothness_) {
            // Exponential decay makes the approach to a still goal independent of frame rate: one
            // step of dt equal to the smoothness covers about 63% of the gap, as do two steps of
            // half that.
            factor_ = 1 - std::exp(-dt / smoothness_);
            factorDt_ = dt;
            factorSmoothness_ = smoothness_;
        }
        position_ += (goal - position_) * factor_;
    }
    return position_;
}

}  // namespace plat
