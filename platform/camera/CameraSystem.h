#pragma once
// Moves the active cameras in the late-update phase (after the behaviours' lateUpdate):
// follow, then cinematics, then shake. Keeps the call log of the camera rig for tests: one
// line per call, the latest kCallLogSize kept (formats in docs/anim-physics-camera.md).
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/EngineSystem.h"

namespace plat {

class Camera;

class CameraSystem : public EngineSystem {
public:
    static constexpr SystemOrder kOrder = SystemOrder::Camera;

    static constexpr size_t kCallLogSize = 512;

    CameraSystem();
    void lateUpdate() override;

    Camera* mainCamera() const;

    const std::deque<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    // Lines that contain the fragment.
    int callCount(std::string_view fragment) const;
    void record(std::string line);
    // The log is kept for tests; a game run switches it off so shakes and cinematics cost no
    // formatting or allocation.
    bool recording() const { return recording_; }
    void setRecording(bool on) { recording_ = on; }

    // Used by Camera.
    void add(Camera& camera);
    void remove(Camera& camera);

private:
    void step(Camera& camera, float dt);
    void compact();

    std::vector<Camera*> cameras_;
    std::deque<std::string> calls_;
    bool dirty_ = false;
    bool running_ = false;
    bool recording_ = true;
};

}  // namespace plat
