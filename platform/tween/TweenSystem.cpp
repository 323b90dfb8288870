/*
 * Stores tweens in reusable slots and moves them once a frame. The tweens phase walks the
 * top-level tweens in creation order, adds the frame step to each position and passes it to
 * gotoTime, which starts, writes, loops and completes the slot and recurses into a sequence's
 * children. Killing only marks a slot; compact releases it after the walk, so callbacks can kill
 * or create tweens meanwhile. Handles and order entries carry a serial, which no longer matches
 * once the slot is released.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/app/Log.h"
#include "platform/time/Engine.h"
#include "platform/time/Time.h"

namespace plat {
namespace {
// Serials are unique across engines, so a handle kept over a process restart reads dead.
uint32_t gNextSerial = 1;
// Slack for summed frame steps: a total that rounding leaves just short of the end still completes
// the tween.
constexpr double kEps = 1e-6;

uint32_t nextSerial() {
    uint32_t s = gNextSerial++;
    // Serial 0 marks a released slot and an empty handle, so the counter skips it when it wraps.
    if (gNextSerial == 0) gNextSerial = 1;
    return s;
}
}  // namespace

TweenSystem::TweenSystem() {
    order_.reserve(256);
    free_.reserve(256);
    // Slots made ahead, handed out lowest first: the indices a new slot would have had, so the
    // first tweens of a run allocate nothing.
    constexpr uint32_t kPreparedSlots = 64;
    for (uint32_t i = 0; i < kPreparedSlots; ++i) slots_.emplace_back();
    for (uint32_t i = kPreparedSlots; i > 0; --i) free_.push_back(i - 1);
}

TweenSystem::~TweenSystem() = default;

TweenSystem& TweenSystem::current() { return Engine::current().system<TweenSystem>(); }

// Sets only serial, kind and ease; a reused slot has its other fields reset by release. The caller
// must add the slot to order_ or give it a parent, or nothing drives it.
uint32_t TweenSystem::allocate(Kind kind) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    touched_ = true;
    Slot& s = slots_[index];
    s.serial = nextSerial();
    s.kind = kind;
    s.ease = kind == Kind::Sequence ? Ease::Linear : kDefaultEase;
    return index;
}

Tween TweenSystem::create(std::unique_ptr<TweenDriver> driver, float duration, TweenTarget target) {
    const uint32_t index = allocate(Kind::Property);
    slots_[index].driver.adopt(std::move(driver));
    return open(index, duration, target);
}

Tween TweenSystem::open(uint32_t index, float duration, TweenTarget target) {
    Slot& s = slots_[index];
    s.duration = std::max(0.f, duration);
    s.target = target;
    order_.push_back({index, s.serial});
    return Tween(index, s.serial);
}

Sequence TweenSystem::createSequence() {
    uint32_t index = allocate(Kind::Sequence);
    Slot& s = slots_[index];
    order_.push_back({index, s.serial});
    return Sequence(index, s.serial);
}

TweenSystem::Slot* TweenSystem::find(uint32_t index, uint32_t serial) {
    // The caller may change the slot through the returned pointer, so an idle system has to look
    // again.
    touched_ = true;
    if (serial == 0 || index >= slots_.size()) return nullptr;
    Slot& s = slots_[index];
    return s.serial == serial ? &s : nullptr;
}

TweenSystem::Slot* TweenSystem::findOpen(const Tween& t) {
    Slot* s = find(t.index_, t.serial_);
    return s && !s->killed ? s : nullptr;
}

// Position also grows during the delay, so timing locks from the first step and not only once the
// start value is captured.
bool TweenSystem::timingLocked(const Slot& s) const { return s.started || s.position > 0 || s.parent != kNoParent; }

// --- the timeline ------------------------------------------------------------------------

void TweenSystem::fire(uint32_t index, bool complete) {
    Slot& s = slots_[index];
    Callback& slotFn = complete ? s.onComplete : s.onUpdate;
    if (!slotFn) return;
    // Moved out while it runs, so the callback may replace it (or kill its own tween) safely.
    Callback fn = std::move(slotFn);
    // Emptied explicitly, so the test after the call can tell whether the callback installed a new
    // one. If it did not, the old one goes back for later updates or a replay.
    slotFn = nullptr;
    fn();
    Callback& after = complete ? slots_[index].onComplete : slots_[index].onUpdate;
    if (!after) after = std::move(fn);
}

void TweenSystem::gotoTime(uint32_t index, double position) {
    // Position includes the slot's own delay. Any callback below may kill or complete this slot,
    // hence the repeated checks before going on.
    Slot& s = slots_[index];
    if (s.completed || s.killed) return;
    // Also turns away children whose turn has not come: at sequence time 0.5, a child starting at
    // 1 gets -0.5.
    if (position + kEps < s.delay) return;
    if (!s.started) {
        // The start value is captured on first arrival, so a tween appended to a sequence begins
        // where the earlier ones left the object.
        s.started = true;
        if (s.driver) s.driver->startup();
    }
    if (s.kind == Kind::Callback) {
        s.completed = true;
        fire(index, true);
        return;
    }
    const double d = s.duration;
    const double t = position - s.delay;
    const bool endless = s.loops < 0;
    // With duration 0.5 and 3 loops the end is at t = 1.5. A tween of zero duration with finite
    // loops completes on its first visit.
    if (!endless && t + kEps >= d * s.loops) {
        if (s.kind == Kind::Sequence) {
            finishChildren(index);
        } else if (s.driver) {
            s.driver->apply(evaluateEase(s.ease, 1));
        }
        if (s.killed || s.completed) return;
        fire(index, false);
        if (s.killed || s.completed) return;
        // Set before onComplete runs, so a callback that kills its own tween with completion does
        // not run onComplete a second time.
        s.completed = true;
        fire(index, true);
        return;
    }
    // For d = 2 and t = 5 the cycle is 2 and the local time 1, so progress is 0.5. An endless
    // tween of no duration stays in cycle 0 at full progress.
    int cycle = d > kEps ? static_cast<int>(std::floor(t / d)) : 0;
    double local = d > kEps ? std::max(0.0, t - cycle * d) : d;
    if (cycle != s.cycle) {
        if (s.kind == Kind::Sequence) {
            // The ending cycle first reaches its end (its last values and completions), then
            // everything goes back to its start values for the next one.
            finishChildren(index);
            if (s.killed || s.completed) return;
            rewindSlot(index);
        }
        // Comes after rewindSlot, which sets the cycle to 0.
        s.cycle = cycle;
    }
    const float progress = evaluateEase(s.ease, d > kEps ? static_cast<float>(local / d) : 1.f);
    if (s.kind == Kind::Sequence) {
        // A sequence's ease bends its timeline: with InQuad and d = 4, local time 2 plays the
        // children at 1.
        const double at = progress * d;
        for (size_t i = 0; i < s.children.size(); ++i) {
            const Child c = s.children[i];
            gotoTime(c.index, at - c.start);
            if (s.killed || s.completed) return;
        }
    } else if (s.driver) {
        s.driver->apply(progress);
    }
    fire(index, false);
}

void TweenSystem::finishChildren(uint32_t index) {
    // Goes through the children in placing order and takes each just past its span. Completed ones
    // return at once, so only the remaining values and callbacks happen here.
    Slot& s = slots_[index];
    for (size_t i = 0; i < s.children.size(); ++i) {
        const Child c = s.children[i];
        gotoTime(c.index, c.span + kEps);
        if (s.killed || s.completed) return;
    }
}

void TweenSystem::rewindSlot(uint32_t index) {
    Slot& s = slots_[index];
    if (s.kind == Kind::Sequence) {
        // Backwards, so that when several children write the same property the earliest one's
        // start value is written last and remains.
        for (size_t i = s.children.size(); i-- > 0;) {
            Slot& c = slots_[s.children[i].index];
            rewindSlot(s.children[i].index);
            c.position = 0;
        }
    } else if (s.started && s.driver && s.kind == Kind::Property) {
        s.driver->apply(evaluateEase(s.ease, 0));
    }
    s.completed = false;
    s.cycle = 0;
}

void TweenSystem::completeNow(uint32_t index) {
    Slot& s = slots_[index];
    if (s.completed || s.killed) return;
    if (s.loops < 0) s.loops = s.cycle + 1;  // an endless tween ends with its current cycle
    // Delay 1, duration 2 and 3 loops give position 7, plus the slack. gotoTime then takes its
    // completion branch directly, without playing the cycles between.
    s.position = s.delay + s.duration * s.loops + kEps;
    gotoTime(index, s.position);
    finishIfDone(index);
}

void TweenSystem::finishIfDone(uint32_t index) {
    Slot& s = slots_[index];
    // Children are not killed on completing, because their sequence may rewind them for its next
    // cycle and gotoTime ignores killed slots.
    if (s.completed && s.autoKill && s.parent == kNoParent) s.killed = true;
}

// One lost target anywhere below makes the whole sequence count as dead; children already killed
// are ignored.
bool TweenSystem::aliveDeep(uint32_t index) const {
    const Slot& s = slots_[index];
    if (!s.target.alive()) return false;
    for (const Child& c : s.children)
        if (!slots_[c.index].killed && !aliveDeep(c.index)) return false;
    return true;
}

// A sequence matches when any living child does, so killing or pausing by target acts on the whole
// sequence.
bool TweenSystem::matches(uint32_t index, const TweenTarget& target) const {
    const Slot& s = slots_[index];
    if (!s.target.empty() && s.target == target) return true;
    for (const Child& c : s.children)
        if (!slots_[c.index].killed && matches(c.index, target)) return true;
    return false;
}

// --- the phase ---------------------------------------------------------------------------

void TweenSystem::tweens() {
    if (idle_ && !touched_) return;
    // Cleared before the walk, so a change made by a callback during it counts for the next frame.
    touched_ = false;
    bool open = false;
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Tweens created by callbacks are appended beyond n and first move next frame. Entries are
    // copied because order_ may reallocate meanwhile.
    const size_t n = order_.size();
    for (size_t k = 0; k < n; ++k) {
        const Entry e = order_[k];
        Slot& s = slots_[e.index];
        // A placed tween keeps its entry until compact runs; the parent test stops it from being
        // driven twice.
        if (s.serial != e.serial || s.killed || s.completed || s.parent != kNoParent) continue;
        // Set before the pause test, so paused tweens keep the system awake while completed ones
        // let it go idle.
        open = true;
        if (!aliveDeep(e.index)) {
            s.killed = true;  // its target is gone: dropped without a word
            continue;
        }
        if (s.paused) continue;
        const float dt = s.unscaled ? unscaled : scaled;
        // With game time frozen, scaled tweens write nothing and call no onUpdate.
        if (dt <= 0) continue;
        s.position += dt;
        gotoTime(e.index, s.position);
        finishIfDone(e.index);
    }
    compact();
    idle_ = !open;
}

void TweenSystem::release(uint32_t index) {
    Slot& s = slots_[index];
    // Children have no lasting entry in order_, so they are released through their sequence.
    for (const Child& c : s.children) release(c.index);
    s.serial = 0;
    s.target = {};
    s.driver.reset();
    s.onUpdate = nullptr;
    s.onComplete = nullptr;
    s.children.clear();
    s.duration = s.delay = s.position = s.lastStart = 0;
    s.loops = 1;
    s.cycle = 0;
    s.unscaled = s.started = s.paused = s.completed = s.killed = false;
    s.autoKill = true;
    s.parent = kNoParent;
    free_.push_back(index);
}

void TweenSystem::compact() {
    size_t out = 0;
    for (size_t k = 0; k < order_.size(); ++k) {
        const Entry e = order_[k];
        Slot& s = slots_[e.index];
        if (s.serial != e.serial) continue;
        // Drops only the entry; the slot lives on under its parent.
        if (s.parent != kNoParent) continue;  // now driven by its sequence
        if (s.killed) {
            release(e.index);
            continue;
        }
        // Packs in place and keeps creation order; out never passes k, so no unread entry is
        // overwritten.
        order_[out++] = e;
    }
    order_.resize(out);
}

// --- per target --------------------------------------------------------------------------

int TweenSystem::kill(const TweenTarget& target, bool complete) {
    touched_ = true;
    int count = 0;
    const size_t n = order_.size();  // tweens made by the completions live on
    for (size_t k = 0; k < n; ++k) {
        const Entry e = order_[k];
        Slot& s = slots_[e.index];
        // Completed tweens that were kept are killed and counted too, unlike in pause and play.
        if (s.serial != e.serial || s.killed || s.parent != kNoParent || !matches(e.index, target)) continue;
        ++count;
        if (complete) completeNow(e.index);
        slots_[e.index].killed = true;
    }
    return count;
}

bool TweenSystem::isTweening(const TweenTarget& target) const {
    for (const Entry& e : order_) {
        const Slot& s = slots_[e.index];
        // Paused tweens and those still in their delay count as tweening.
        if (s.serial == e.serial && !s.killed && !s.completed && s.parent == kNoParent && matches(e.index, target))
            return true;
    }
    return false;
}

int TweenSystem::pause(const TweenTarget& target) {
    touched_ = true;
    int count = 0;
    for (const Entry& e : order_) {
        Slot& s = slots_[e.index];
        if (s.serial != e.serial || s.killed || s.completed || s.parent != kNoParent || !matches(e.index, target))
            continue;
        s.paused = true;
        ++count;
    }
    return count;
}

int TweenSystem::play(const TweenTarget& target) {
    touched_ = true;
    int count = 0;
    for (const Entry& e : order_) {
        Slot& s = slots_[e.index];
        if (s.serial != e.serial || s.killed || s.completed || s.parent != kNoParent || !matches(e.index, target))
            continue;
        s.paused = false;
        ++count;
    }
    return count;
}

int TweenSystem::togglePause(const TweenTarget& target) {
    touched_ = true;
    int count = 0;
    for (const Entry& e : order_) {
        Slot& s = slots_[e.index];
        if (s.serial != e.serial || s.killed || s.completed || s.parent != kNoParent || !matches(e.index, target))
            continue;
        // Each tween flips on its own, so a mix of paused and playing ones stays mixed.
        s.paused = !s.paused;
        ++count;
    }
    return count;
}

int TweenSystem::activeCount() const {
    int count = 0;
    for (const Entry& e : order_) {
        const Slot& s = slots_[e.index];
        // A sequence counts as one, whatever it contains.
        if (s.serial == e.serial && !s.killed && !s.completed && s.parent == kNoParent) ++count;
    }
    return count;
}

// --- sequences ---------------------------------------------------------------------------

void TweenSystem::place(Sequence& seq, Tween child, bool join) {
    Slot* s = findOpen(seq);
    if (!s) return;
    if (s->kind != Kind::Sequence) {
        Log::warning("tween: only a sequence takes other tweens");
        return;
    }
    if (timingLocked(*s)) {
        Log::warning("tween: a sequence cannot change once it has started or been placed");
        return;
    }
    Slot* c = findOpen(child);
    if (!c) {
        Log::warning("tween: cannot place a dead tween in a sequence");
        return;
    }
    if (child.index_ == seq.index_ || c->parent != kNoParent || c->started || c->position > 0) {
        Log::warning("tween: a tween can be placed once, in one sequence, before it starts");
        return;
    }
    for (uint32_t up = s->parent; up != kNoParent; up = slots_[up].parent)
        if (up == child.index_) {
            Log::warning("tween: a sequence cannot contain itself");
            return;
        }
    if (c->loops < 0) {
        Log::warning("tween: an endless tween inside a sequence plays once");
        // With loops at -1 the span below would come out as delay minus duration.
        c->loops = 1;
    }
    // Appending a 2 second tween to an empty sequence gives start 0 and duration 2. Joining one
    // with delay 1, duration 0.5 and 4 loops gives span 3, also from 0, so the sequence grows to 3
    // and the next append starts there.
    const double span = c->delay + c->duration * c->loops;
    const double start = join ? s->lastStart : s->duration;
    c->parent = seq.index_;
    // gotoTime does not look at this flag, so a pause set earlier would not hold the child back.
    c->paused = false;
    s->children.push_back({child.index_, start, span});
    s->lastStart = start;
    s->duration = std::max(s->duration, start + span);
}

}  // namespace plat
