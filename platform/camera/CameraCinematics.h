#pragma once
// Timed cinematic targets. Playing glides the view to each listed target in turn (glide-in
// seconds on its curve, zooming the orthographic size it had when the glide began by 1/zoom),
// holds on it while it moves, then after the last one returns to the followed view and the
// size it had before the cinematic (return duration and curve). Targets stay listed when they
// have been shown and when the cinematic stops: only removeTarget and clearTargets take them
// off. Game time.
#include <string>
#include <vector>

#include "platform/camera/CameraEase.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector2.h"

namespace plat {

class CameraSystem;

class Camera;

class CameraCinematics : public Component {
public:
    CameraCinematics();
    struct Target {
        Ref<Transform> target;
        float easeInDuration = 1;
        float holdDuration = 1;
        float zoom = 1;
        CameraEase ease = CameraEase::OutQuad;
    };

    void addTarget(Transform& target, float easeInDuration = 1, float holdDuration = 1, float zoom = 1,
                   CameraEase ease = CameraEase::OutQuad);
    bool removeTarget(const Transform& target);
    void clearTargets();
    bool containsTarget(const Transform& target) const;
    int count() const { return static_cast<int>(targets_.size()); }

    void setReturn(float duration, CameraEase ease);
    float returnDuration() const { return returnDuration_; }
    CameraEase returnEase() const { return returnEase_; }

    // Starts from the target at the play index (0 unless next() moved it); nothing while
    // playing or with no target.
    void play();
    // Ends the cinematic: the view returns over the return duration.
    void stop();
    // Playing: glide on to the following target at once (or return after the last).
    // Not playing: the next play starts one target further on.
    void next();
    // Gliding to or holding on a target (not while returning).
    bool isPlaying() const { return phase_ == Phase::Glide || phase_ == Phase::Hold; }
    bool isReturning() const { return phase_ == Phase::Return; }
    // The target being shown, or -1.
    int currentIndex() const { return isPlaying() ? index_ : -1; }

    // The camera system's step: from the view shown (position, size) and the followed centre,
    // the view to show; false when the cinematic has nothing to show.
    bool step(float dt, Vector2 followed, Vector2& position, float& size);

protected:
    void onDisable() override;

private:
    enum class Phase { Idle, Glide, Hold, Return };
    Camera* camera() const;
    // Records a call in the camera's call log; the line is only built while the log is on.
    template <class Build>
    void log(Build build) const {
        if (CameraSystem* system = recordingLog()) record(*system, build());
    }
    CameraSystem* recordingLog() const;
    static void record(CameraSystem& system, std::string line);
    void beginGlide(int index);
    void beginReturn();
    void advanceTarget();

    std::vector<Target> targets_;
    float returnDuration_ = 1;
    CameraEase returnEase_ = CameraEase::OutQuad;

    Phase phase_ = Phase::Idle;
    int index_ = 0;
    float elapsed_ = 0;
    Vector2 fromPosition_{};
    float fromSize_ = 5;
    float goalSize_ = 5;
    float restSize_ = 5;
    // The view as the last step left it (or is leaving it, inside a step).
    Vector2 lastPosition_{};
    float lastSize_ = 5;
    bool inStep_ = false;
};

}  // namespace plat
