/*
 * Runs the cinematic as a state machine: Idle, then Glide and Hold from target to target, then
 * Return and back to Idle. Calls such as play, next and removeTarget switch phase through
 * beginGlide and beginReturn, while step advances the time and computes the view. Each leg starts
 * from a view frozen when it begins and heads for a position read afresh every frame, so a moving
 * target is still met at the end. While playing, index_ must name a listed entry, so code that
 * erases entries also settles index_.
 */
#include "platform/camera/CameraCinematics.h"

#include <algorithm>
#include <sstream>

#include "platform/app/Log.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraSystem.h"
#include "platform/core/GameObject.h"
#include "platform/time/Engine.h"

namespace plat {

CameraCinematics::CameraCinematics() { targets_.reserve(8); }

Camera* CameraCinematics::camera() const { return gameObject().getComponent<Camera>(); }

CameraSystem* CameraCinematics::recordingLog() const {
    CameraSystem& system = Engine::current().system<CameraSystem>();
    return system.recording() ? &system : nullptr;
}

void CameraCinematics::record(CameraSystem& system, std::string line) { system.record(std::move(line)); }

void CameraCinematics::addTarget(Transform& target, float easeInDuration, float holdDuration, float zoom,
                                 CameraEase ease) {
    log([&] {
        std::ostringstream s;
        s << "cinematic.add " << target.gameObject().name() << " in=" << easeInDuration << " hold=" << holdDuration
          << " zoom=" << zoom << " ease=" << easeName(ease);
        return s.str();
    });
    // Written as a negation so that NaN is caught along with 0 and negatives; beginGlide later
    // divides by this value.
    if (!(zoom > 0)) {
        Log::warning("cinematic target '", target.gameObject().name(), "': zoom ", zoom, " is not above 0; using 1");
        zoom = 1;
    }
    targets_.push_back({&target, easeInDuration, holdDuration, zoom, ease});
}

bool CameraCinematics::removeTarget(const Transform& target) {
    log([&] { return "cinematic.remove " + target.gameObject().name(); });
    auto it = std::find_if(targets_.begin(), targets_.end(), [&](const Target& t) { return t.target == &target; });
    if (it == targets_.end()) return false;
    const int removed = static_cast<int>(it - targets_.begin());
    targets_.erase(it);
    // After the erase, index_ already names the entry that followed the removed one, so the glide
    // starts there, or the view returns if nothing followed.
    if (isPlaying() && removed == index_) {
        if (index_ < count())
            beginGlide(index_);
        else
            beginReturn();
    } else if (removed < index_) {
        // Keeps index_ on the same target: with index_ at 2, erasing entry 0 moves that target to
        // 1.
        --index_;
    }
    if (!isPlaying()) index_ = std::clamp(index_, 0, std::max(0, count() - 1));
    return true;
}

void CameraCinematics::clearTargets() {
    log([] { return std::string("cinematic.clear"); });
    targets_.clear();
    if (isPlaying()) beginReturn();
    index_ = 0;
}

bool CameraCinematics::containsTarget(const Transform& target) const {
    return std::any_of(targets_.begin(), targets_.end(), [&](const Target& t) { return t.target == &target; });
}

void CameraCinematics::setReturn(float duration, CameraEase ease) {
    log([&] {
        std::ostringstream s;
        s << "cinematic.return duration=" << duration << " ease=" << easeName(ease);
        return s.str();
    });
    returnDuration_ = duration;
    returnEase_ = ease;
}

void CameraCinematics::play() {
    log([] { return std::string("cinematic.play"); });
    if (isPlaying() || targets_.empty()) return;
    // A play during the return keeps the earlier rest size, because the camera's size is then only
    // partway back to it.
    if (phase_ == Phase::Idle) {
        const Camera* cam = camera();
        restSize_ = cam ? cam->orthographicSize() : lastSize_;
    }
    if (index_ >= count()) index_ = 0;
    beginGlide(index_);
}

void CameraCinematics::stop() {
    log([] { return std::string("cinematic.stop"); });
    if (isPlaying()) beginReturn();
}

void CameraCinematics::next() {
    log([] { return std::string("cinematic.next"); });
    if (isPlaying())
        advanceTarget();
    else if (index_ + 1 < count())
        ++index_;
}

void CameraCinematics::onDisable() {
    if (phase_ == Phase::Idle) return;
    // The size is restored in one go, because a disabled component gets no further steps to ease
    // it back.
    if (Camera* cam = camera()) cam->setOrthographicSize(restSize_);
    phase_ = Phase::Idle;
    index_ = 0;
}

// Entries at this position whose object is gone are erased first, so the index_ set below names a
// live target.
void CameraCinematics::beginGlide(int index) {
    while (index < count() && !targets_[static_cast<size_t>(index)].target) targets_.erase(targets_.begin() + index);
    if (index >= count()) {
        beginReturn();
        return;
    }
    index_ = index;
    phase_ = Phase::Glide;
    elapsed_ = 0;
    fromPosition_ = lastPosition_;
    fromSize_ = lastSize_;
    // Outside a step the camera itself holds the current view. Inside one it still has the
    // previous frame's, so the last view kept by step is used instead.
    if (const Camera* cam = camera(); cam && !inStep_) {
        fromPosition_ = cam->basePosition();
        fromSize_ = cam->orthographicSize();
    }
    // Zoom is relative to the size at the start of this glide, so it compounds: from 5, two
    // completed glides with zoom 2 give 2.5 and then 1.25.
    goalSize_ = fromSize_ / targets_[static_cast<size_t>(index)].zoom;
}

void CameraCinematics::beginReturn() {
    phase_ = Phase::Return;
    elapsed_ = 0;
    index_ = 0;
    fromPosition_ = lastPosition_;
    fromSize_ = lastSize_;
    if (const Camera* cam = camera(); cam && !inStep_) {
        fromPosition_ = cam->basePosition();
        fromSize_ = cam->orthographicSize();
    }
}

void CameraCinematics::advanceTarget() {
    if (index_ + 1 < count())
        beginGlide(index_ + 1);
    else
        beginReturn();
}

bool CameraCinematics::step(float dt, Vector2 followed, Vector2& position, float& size) {
    if (phase_ == Phase::Idle) return false;
    inStep_ = true;
    lastPosition_ = position;
    lastSize_ = size;
    if (isPlaying() && !targets_[static_cast<size_t>(index_)].target) {
        // The target's object is gone: it leaves the list.
        targets_.erase(targets_.begin() + index_);
        if (index_ < count())
            beginGlide(index_);
        else
            beginReturn();
    }
    if (isPlaying()) {
        const Target& t = targets_[static_cast<size_t>(index_)];
        const Vector3 p = t.target->position();
        const Vector2 goal{p.x, p.y};
        elapsed_ += dt;
        if (phase_ == Phase::Glide) {
            // A duration of 0 gives u = 1, which arrives within this step. An overrun such as 1.2
            // is clamped by evaluateEase, and the surplus time is not carried into the hold.
            const float u = t.easeInDuration > 0 ? elapsed_ / t.easeInDuration : 1.f;
            const float e = evaluateEase(t.ease, u);
            position = Vector2::lerp(fromPosition_, goal, e);
            size = fromSize_ + (goalSize_ - fromSize_) * e;
            if (u >= 1) {
                phase_ = Phase::Hold;
                elapsed_ = 0;
            }
        } else {
            position = goal;
            size = goalSize_;
            if (elapsed_ >= t.holdDuration) {
                // advanceTarget takes these as the start of the next leg, so they must be this
                // frame's view of the target, not the view passed in.
                lastPosition_ = position;
                lastSize_ = size;
                advanceTarget();
            }
        }
    } else if (phase_ == Phase::Return) {
        elapsed_ += dt;
        const float u = returnDuration_ > 0 ? elapsed_ / returnDuration_ : 1.f;
        const float e = evaluateEase(returnEase_, u);
        position = Vector2::lerp(fromPosition_, followed, e);
        size = fromSize_ + (restSize_ - fromSize_) * e;
        // This step still returns true, so the view that completes the return is shown; from the
        // next step on, the caller uses the followed view.
        if (u >= 1) phase_ = Phase::Idle;
    }
    lastPosition_ = position;
    lastSize_ = size;
    inStep_ = false;
    return true;
}

}  // namespace plat
