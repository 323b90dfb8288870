/*
 * Turns calls on a tween handle into reads and writes of its slot in the TweenSystem. Each call
 * looks the slot up again by index and serial, so a stale handle finds nothing and the call has no
 * effect. Changes take hold when the system next moves the tween; only kill with completion and
 * rewind write values at once.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/app/Log.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenSystem.h"

namespace plat {
namespace {
// Null when no engine is current, which lets a handle be used after the engine is gone.
TweenSystem* tweenSystem() {
    Engine* e = Engine::currentOrNull();
    return e ? e->findSystem<TweenSystem>() : nullptr;
}
}  // namespace

bool Tween::isActive() const {
    TweenSystem* sys = tweenSystem();
    return sys && sys->findOpen(*this);
}

bool Tween::isPlaying() const {
    TweenSystem* sys = tweenSystem();
    auto* s = sys ? sys->findOpen(*this) : nullptr;
    return s && !s->paused && !s->completed;
}

bool Tween::isComplete() const {
    TweenSystem* sys = tweenSystem();
    // Uses find rather than findOpen: a tween that auto-killed on completing still reads complete
    // until compact releases its slot.
    auto* s = sys ? sys->find(index_, serial_) : nullptr;
    return s && s->completed;
}

float Tween::duration() const {
    TweenSystem* sys = tweenSystem();
    auto* s = sys ? sys->findOpen(*this) : nullptr;
    return s ? static_cast<float>(s->duration) : 0.f;
}

Tween& Tween::setDelay(float seconds) {
    TweenSystem* sys = tweenSystem();
    if (auto* s = sys ? sys->findOpen(*this) : nullptr) {
        if (sys->timingLocked(*s)) {
            Log::warning("tween: the delay cannot change once the tween has started or been placed");
        } else {
            s->delay = std::max(0.f, seconds);
        }
    }
    return *this;
}

Tween& Tween::setEase(Ease ease) {
    TweenSystem* sys = tweenSystem();
    if (auto* s = sys ? sys->findOpen(*this) : nullptr) s->ease = ease;
    return *this;
}

Tween& Tween::setLoops(int loops) {
    TweenSystem* sys = tweenSystem();
    if (auto* s = sys ? sys->findOpen(*this) : nullptr) {
        if (sys->timingLocked(*s)) {
            Log::warning("tween: the loops cannot change once the tween has started or been placed");
        } else {
            // Any negative count is stored as -1 and 0 becomes 1, so a tween has at least one
            // cycle.
            s->loops = loops < 0 ? -1 : std::max(1, loops);
        }
    }
    return *this;
}

Tween& Tween::setUpdate(bool unscaled) {
    TweenSystem* sys = tweenSystem();
    if (auto* s = sys ? sys->findOpen(*this) : nullptr) s->unscaled = unscaled;
    return *this;
}

Tween& Tween::setAutoKill(bool autoKill) {
    TweenSystem* sys = tweenSystem();
    if (auto* s = sys ? sys->findOpen(*this) : nullptr) s->autoKill = autoKill;
    return *this;
}

Tween& Tween::onUpdate(Callback fn) {
    TweenSystem* sys = tweenSystem();
    if (auto* s = sys ? sys->findOpen(*this) : nullptr) s->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::onComplete(Callback fn) {
    TweenSystem* sys = tweenSystem();
    if (auto* s = sys ? sys->findOpen(*this) : nullptr) s->onComplete = std::move(fn);
    return *this;
}

void Tween::pause() {
    TweenSystem* sys = tweenSystem();
    if (auto* s = sys ? sys->findOpen(*this) : nullptr) s->paused = true;
}

void Tween::play() {
    TweenSystem* sys = tweenSystem();
    // On a completed tween this clears the flag but moves nothing, since the system skips
    // completed slots until they are rewound.
    if (auto* s = sys ? sys->findOpen(*this) : nullptr) s->paused = false;
}

void Tween::togglePause() {
    TweenSystem* sys = tweenSystem();
    if (auto* s = sys ? sys->findOpen(*this) : nullptr) s->paused = !s->paused;
}

void Tween::kill(bool complete) {
    TweenSystem* sys = tweenSystem();
    auto* s = sys ? sys->findOpen(*this) : nullptr;
    if (!s) return;
    if (complete) sys->completeNow(index_);
    // Only a mark, set whatever autoKill says. The slot is released by compact in the next tweens
    // phase, or with its sequence if it was placed in one.
    sys->slots_[index_].killed = true;
}

void Tween::rewind() {
    TweenSystem* sys = tweenSystem();
    auto* s = sys ? sys->findOpen(*this) : nullptr;
    // A placed tween gets its time from its sequence, so it cannot be rewound alone.
    if (!s || s->parent != TweenSystem::kNoParent) return;
    sys->rewindSlot(index_);
    // Position counts the delay too, so zero makes the delay run again. The started flag stays
    // set, so the start value captured first is kept.
    s->position = 0;
    s->paused = true;
}

}  // namespace plat
