/*
 * Registers enabled cameras and, once per frame, passes each one's view through its rig components
 * before writing it back. Cameras can come and go while the loop runs, so removal only nulls the
 * slot and compact closes the gaps afterwards. A camera's slot_ must match its place in cameras_.
 */
#include "platform/camera/CameraSystem.h"

#include "platform/camera/Camera.h"
#include "platform/camera/CameraCinematics.h"
#include "platform/camera/CameraFollow.h"
#include "platform/camera/CameraShake.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"

namespace plat {

CameraSystem::CameraSystem() { cameras_.reserve(4); }

void CameraSystem::add(Camera& c) {
    if (c.registered_) return;
    c.registered_ = true;
    c.slot_ = cameras_.size();
    cameras_.push_back(&c);
}

void CameraSystem::remove(Camera& c) {
    if (!c.registered_) return;
    c.registered_ = false;
    if (c.slot_ < cameras_.size() && cameras_[c.slot_] == &c) {
        cameras_[c.slot_] = nullptr;
        dirty_ = true;
    }
    // During lateUpdate, compacting would shift cameras under the loop index, and one could be
    // skipped.
    if (!running_) compact();
}

// Keeps the registration order, which decides the camera mainCamera finds first.
void CameraSystem::compact() {
    if (!dirty_) return;
    size_t out = 0;
    for (Camera* c : cameras_) {
        if (!c) continue;
        c->slot_ = out;
        cameras_[out++] = c;
    }
    cameras_.resize(out);
    dirty_ = false;
}

Camera* CameraSystem::mainCamera() const {
    for (Camera* c : cameras_)
        if (c && c->isActiveAndEnabled() && c->gameObject().compareTag("MainCamera")) return c;
    return nullptr;
}

void CameraSystem::lateUpdate() {
    const float dt = Time::deltaTime();
    running_ = true;
    // The count is taken up front, so a camera added during the loop waits for the next frame.
    // Indexing stays valid if the vector reallocates.
    for (size_t i = 0, n = cameras_.size(); i < n; ++i)
        if (Camera* c = cameras_[i]; c && c->isActiveAndEnabled()) step(*c, dt);
    running_ = false;
    compact();
}

void CameraSystem::step(Camera& camera, float dt) {
    GameObject& g = camera.gameObject();
    const Vector2 current = camera.basePosition();
    Vector2 followed = current;
    if (auto* f = g.getComponent(camera.follow_); f && f->isActiveAndEnabled()) followed = f->step(dt, current);
    Vector2 position = followed;
    float size = camera.orthographicSize();
    if (auto* cin = g.getComponent(camera.cinematics_); cin && cin->isActiveAndEnabled()) {
        // The cinematic starts from the view as it was, not from the followed centre, which it
        // receives separately as the place to return to.
        Vector2 shown = current;
        if (cin->step(dt, followed, shown, size)) position = shown;
    }
    Vector2 shake{};
    if (auto* s = g.getComponent(camera.shake_); s && s->isActiveAndEnabled()) shake = s->step(dt);
    // Base and shake are passed separately so that the next basePosition call can leave the shake
    // out.
    camera.place(position, shake);
    camera.size_ = size;
}

int CameraSystem::callCount(std::string_view fragment) const {
    int n = 0;
    for (const auto& line : calls_) n += line.find(fragment) != std::string::npos;
    return n;
}

void CameraSystem::record(std::string line) {
    if (!recording_) return;
    calls_.push_back(std::move(line));
    while (calls_.size() > kCallLogSize) calls_.pop_front();
}

}  // namespace plat
