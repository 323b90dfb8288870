/*
 * Builds a sequence's timeline by editing its slot in the TweenSystem. Tweens go through place,
 * while gaps and callbacks are added here, and each call does nothing without an engine.
 */
#include "platform/tween/Sequence.h"

#include "platform/app/Log.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenSystem.h"

namespace plat {

Sequence& Sequence::append(Tween tween) {
    if (Engine::currentOrNull()) TweenSystem::current().place(*this, tween, false);
    return *this;
}

Sequence& Sequence::join(Tween tween) {
    if (Engine::currentOrNull()) TweenSystem::current().place(*this, tween, true);
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    if (!Engine::currentOrNull()) return *this;
    TweenSystem& sys = TweenSystem::current();
    auto* s = sys.findOpen(*this);
    if (!s || s->kind != TweenSystem::Kind::Sequence) return *this;
    if (sys.timingLocked(*s)) {
        Log::warning("tween: a sequence cannot change once it has started or been placed");
        return *this;
    }
    // Only the end moves. A join after the gap still uses lastStart, so it starts with the last
    // placed tween.
    s->duration += seconds > 0 ? seconds : 0;
    return *this;
}

Sequence& Sequence::appendCallback(Callback fn) {
    if (!Engine::currentOrNull()) return *this;
    TweenSystem& sys = TweenSystem::current();
    auto* s = sys.findOpen(*this);
    if (!s || s->kind != TweenSystem::Kind::Sequence) return *this;
    if (sys.timingLocked(*s)) {
        Log::warning("tween: a sequence cannot change once it has started or been placed");
        return *this;
    }
    uint32_t index = sys.allocate(TweenSystem::Kind::Callback);
    TweenSystem::Slot& c = sys.slots_[index];
    // Reaching a Callback slot completes it, so the function runs as its onComplete.
    c.onComplete = std::move(fn);
    c.parent = index_;
    s = sys.findOpen(*this);  // the slot store may have grown
    // Span 0 leaves the sequence's length unchanged, so the next append starts at this same time.
    s->children.push_back({index, s->duration, 0});
    return *this;
}

}  // namespace plat
