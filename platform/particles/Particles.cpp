/*
 * Each fixed step walks the registered systems, counts down their hit timers and, for one that is
 * due, finds the overlapped objects and sends collision callbacks both ways. Those callbacks run
 * in the middle of the walk and can disable systems or destroy objects, so a removal only blanks
 * its slot and the list is closed up after the walk.
 */
#include "platform/particles/Particles.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/time/Time.h"

namespace plat {

Particles::Particles() {
    systems_.reserve(64);
    hits_.reserve(32);
    targets_.reserve(32);
}

void Particles::add(ParticleSystem& s) {
    if (s.registered_) return;
    s.registered_ = true;
    s.slot_ = systems_.size();
    systems_.push_back(&s);
    ++live_;
}

void Particles::remove(ParticleSystem& s) {
    if (!s.registered_) return;
    s.registered_ = false;
    if (s.slot_ < systems_.size() && systems_[s.slot_] == &s) {
        systems_[s.slot_] = nullptr;
        dirty_ = true;
    }
    --live_;
    // During the walk the entries must keep their index, so fixedStep() compacts at its end
    // instead.
    if (!running_) compact();
}

void Particles::compact() {
    if (!dirty_) return;
    size_t out = 0;
    for (ParticleSystem* s : systems_) {
        if (!s) continue;
        s->slot_ = out;
        systems_[out++] = s;
    }
    systems_.resize(out);
    dirty_ = false;
}

void Particles::fixedStep() {
    const double dt = Time::fixedDeltaTime();
    running_ = true;
    // n is fixed up front, so a system added by a callback waits for the next step.
    for (size_t i = 0, n = systems_.size(); i < n; ++i) {
        ParticleSystem* s = systems_[i];
        if (!s || !s->hasVolume_ || !s->isPlaying() || !s->isActiveAndEnabled()) continue;
        const bool due = s->untilHit_ <= 1e-6;  // float steps and intervals
        // Adding to the remainder carries the overshoot: with interval 0.05 and step 0.02 the
        // ticks come 3 steps apart, then 2. The clamp keeps an interval of 0 from piling up debt.
        if (due) s->untilHit_ = std::max(s->untilHit_ + s->hitInterval_, 0.0);
        s->untilHit_ -= dt;
        if (due) tick(*s);
    }
    running_ = false;
    compact();
}

void Particles::tick(ParticleSystem& s) {
    hits_.clear();
    targets_.clear();
    Physics2D::overlapShape(s.collisionShape(), s.mask_, hits_);
    for (Collider2D* c : hits_) {
        GameObject* g = &c->gameObject();
        // Refs are gathered before any callback runs, because a callback may destroy a later
        // target; the null check below relies on this.
        if (std::find(targets_.begin(), targets_.end(), g) == targets_.end()) targets_.emplace_back(g);
    }
    GameObject& own = s.gameObject();
    for (const Ref<GameObject>& ref : targets_) {
        GameObject* target = ref.get();
        if (!target) continue;
        // A callback that stops, pauses or disables the effect ends the tick for the remaining
        // targets.
        if (!s.isPlaying() || !s.isActiveAndEnabled()) return;
        if (!target->activeInHierarchy() || target->destroying()) continue;
        send(own, *target);
        if (target->activeInHierarchy() && !target->destroying()) send(*target, own);
    }
}

void Particles::send(GameObject& receiver, GameObject& other) {
    // Components added by a callback are not called this time, and the second bound guards against
    // a list that shrank.
    for (int i = 0, n = receiver.componentCount(); i < n && i < receiver.componentCount(); ++i) {
        if (!receiver.activeInHierarchy() || receiver.destroying()) return;
        Component* c = receiver.componentAt(i);
        if (!c->isBehaviour()) continue;
        auto* b = static_cast<Behaviour*>(c);
        if (b->isActiveAndEnabled()) b->onParticleCollision(other);
    }
}

}  // namespace plat
