#pragma once
// Follows a list of weighted targets: the view heads for the influence-weighted mean of the
// targets' positions (plus their offsets), x and y weighted separately, smoothed over
// `smoothness` seconds (0 snaps). With no target it stays put. A target whose object is gone
// drops out of the list. Game time.
#include <string>
#include <vector>

#include "platform/camera/CameraTarget.h"
#include "platform/core/Component.h"

namespace plat {

class CameraSystem;

class CameraFollow : public Component {
public:
    // Adds a target, or changes the settings of one already listed.
    void addTarget(Transform& target, float horizontalInfluence = 1, float verticalInfluence = 1,
                   float blendDuration = 0, Vector2 offset = {});
    // Removes it at once; false when it was not listed.
    bool removeTarget(const Transform& target);
    void replaceTargets(std::vector<CameraTarget> targets);
    bool hasTarget(const Transform& target) const;
    int targetCount() const { return static_cast<int>(entries_.size()); }
    const CameraTarget& targetAt(int index) const { return entries_[static_cast<size_t>(index)].settings; }

    float smoothness() const { return smoothness_; }
    void setSmoothness(float seconds) { smoothness_ = seconds < 0 ? 0 : seconds; }

    // Where the follow puts the view now (before cinematics and shake).
    Vector2 position() const { return position_; }

    // The camera system's step: from the view's current centre, the followed centre.
    Vector2 step(float dt, Vector2 current);

protected:
    void onEnable() override { synced_ = false; }

private:
    struct Entry {
        CameraTarget settings;
        float elapsed = 0;
    };
    // Records a call in the camera's call log; the line is only built while the log is on.
    template <class Build>
    void log(Build build) const {
        if (CameraSystem* system = recordingLog()) record(*system, build());
    }
    CameraSystem* recordingLog() const;
    static void record(CameraSystem& system, std::string line);

    std::vector<Entry> entries_;
    float smoothness_ = 0.15f;
    // The smoothing factor of the last step, for the dt and smoothness it was computed with
    // (both are the same frame after frame).
    float factorDt_ = -1;
    float factorSmoothness_ = -1;
    float factor_ = 0;
    Vector2 position_{};
    bool synced_ = false;
};

}  // namespace plat
