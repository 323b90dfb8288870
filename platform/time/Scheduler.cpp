/*
 * Resumes suspended routines and runs delayed calls at set points of the engine's frame, all on
 * one thread of control. Each routine holds a slot in entries_ whose leaf is the innermost
 * coroutine to resume; a wait records itself in that leaf's promise, and a later pass polls it
 * there. A pass first collects what is due into the shared due_, then runs it, checking ids again
 * because anything run may stop, start or cancel other work. Slots of finished work are reused, so
 * an index means something only together with its id.
 */
#include "platform/time/Scheduler.h"

#include <algorithm>

#include "platform/core/Assert.h"
#include "platform/core/Behaviour.h"
#include "platform/time/AsyncOperation.h"
#include "platform/time/Time.h"

namespace plat {
namespace {
Scheduler* gScheduler = nullptr;
}

// --- waits -------------------------------------------------------------------------------

double WaitState::dueTime(const Scheduler& s) const { return s.gameTime(); }

namespace wait {
// The deadline counts from the moment of suspension, not from the previous deadline: with frames
// of 0.2 s, seconds(0.5) begun at 0 resumes at 0.6, and a second one is then due at 1.1.
void SecondsState::begin(const Scheduler& s) { due = (realTime ? s.realTime() : s.gameTime()) + seconds; }
// The frame test makes even a zero or negative wait last until a later frame; the 1e-9 absorbs
// rounding in the summed clock.
bool SecondsState::ready(const Scheduler& s) const {
    return s.frame() > startFrame && (realTime ? s.realTime() : s.gameTime()) >= due - 1e-9;
}
// A real-time deadline is on another clock and can't be sorted against game times, so such a wait
// counts as due now.
double SecondsState::dueTime(const Scheduler& s) const { return realTime ? s.gameTime() : due; }
bool NextFrameState::ready(const Scheduler& s) const { return s.frame() > startFrame; }
void FixedStepState::begin(const Scheduler& s) { afterStep = s.fixedSteps(); }
// Compares steps, not frames, so a routine looping on this wait can resume several times in a
// frame that runs several fixed steps.
bool FixedStepState::ready(const Scheduler& s) const { return s.fixedSteps() > afterStep; }
// An empty predicate counts as true. The predicate is called from collect, in the middle of its
// walk over entries_, so it should only read state.
bool UntilState::ready(const Scheduler& s) const { return s.frame() > startFrame && (!predicate || predicate()); }
bool OperationState::ready(const Scheduler& s) const { return s.frame() > startFrame && (!op || op->isDone()); }
}  // namespace wait

namespace detail {
void suspendOn(Routine::Handle h, WaitState& wait) {
    PLAT_ASSERT(h.promise().scheduler, "a routine waited before it was started with startRoutine");
    Scheduler& s = *h.promise().scheduler;
    wait.startFrame = s.frame();
    wait.begin(s);
    // The wait lives in the coroutine frame, so this pointer holds only until the routine resumes;
    // resume clears it first.
    h.promise().waiting = &wait;
}
}  // namespace detail

// --- nested routines ---------------------------------------------------------------------

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    PLAT_ASSERT(parent.promise().scheduler, "a routine was awaited inside one the scheduler is not running");
    promise_type& child = handle_.promise();
    // The child shares its parent's slot, so one handle, owner and sequence number cover the whole
    // chain, and stopping the slot stops the child too.
    child.scheduler = parent.promise().scheduler;
    child.entry = parent.promise().entry;
    child.parent = parent;
    child.scheduler->setLeaf(child.entry, handle_);
    // Returning the handle makes the child's first step run at once, inside the same resume call.
    return handle_;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    // A finished child hands the slot back and its parent continues in the same pass. The child's
    // frame is left to the Routine object that owns it.
    if (p.parent) {
        p.scheduler->setLeaf(p.entry, p.parent);
        return p.parent;
    }
    // A finished root returns control to Scheduler::resume, which sees root.done() and frees the
    // slot.
    return std::noop_coroutine();
}

// --- scheduler ---------------------------------------------------------------------------

Scheduler::Scheduler() {
    gScheduler = this;
    entries_.reserve(128);
    calls_.reserve(64);
    due_.reserve(256);
}

Scheduler::~Scheduler() {
    for (auto& e : entries_)
        if (e.id != 0 && e.root) {
            // The slot is emptied before the frame goes, so a destructor in the frame that calls
            // stop or stopAll finds nothing here to destroy again.
            auto h = e.root;
            e = Entry{};
            h.destroy();
        }
    if (gScheduler == this) gScheduler = nullptr;
}

Scheduler& Scheduler::current() {
    PLAT_ASSERT(gScheduler, "Scheduler::current() called with no engine alive: make a plat::Engine first");
    return *gScheduler;
}
Scheduler* Scheduler::currentOrNull() { return gScheduler; }

uint64_t Scheduler::frame() const { return Time::frameCount(); }
double Scheduler::gameTime() const { return Time::time(); }
double Scheduler::realTime() const { return Time::unscaledTime(); }
uint64_t Scheduler::fixedSteps() const { return Time::fixedStepCount(); }

// Takes over the coroutine frame and runs its first step before returning, so the returned handle
// may already name a finished routine. An empty routine gives a false handle.
RoutineHandle Scheduler::start(Behaviour& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    uint32_t index;
    if (!freeEntries_.empty()) {
        index = freeEntries_.back();
        freeEntries_.pop_back();
    } else {
        index = static_cast<uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    uint32_t id = nextId_++;
    entries_[index] = Entry{h, h, &owner, id, nextSeq_++, false, false};
    ++liveRoutines_;
    // Needed before the first step: suspendOn and nested awaits reach the scheduler and slot
    // through the promise.
    h.promise().scheduler = this;
    h.promise().entry = index;
    resume(index);
    return {index, id};
}

void Scheduler::resume(uint32_t index) {
    PLAT_ASSERT(index < entries_.size() && entries_[index].id != 0 && entries_[index].leaf,
                "the scheduler resumed a routine slot that holds no routine");
    Routine::Handle leaf = entries_[index].leaf;
    countWaiting(entries_[index], -1);
    // While this is set, stop and stopAll only mark the slot, since a coroutine's frame can't be
    // destroyed while it executes.
    entries_[index].running = true;
    leaf.promise().waiting = nullptr;
    leaf.resume();
    Entry& e = entries_[index];  // the vector may have grown meanwhile
    e.running = false;
    if (e.stopped || e.root.done()) {
        release(index);
        return;
    }
    // A routine only suspends on a wait while it runs, so what it waits on is known here.
    if (const WaitState* w = e.leaf.promise().waiting) countWaiting(e, static_cast<int8_t>(w->phase()));
}

// Moves the routine between the per-phase counts, with -1 for no wait. The counts let a phase
// nobody waits in return without scanning entries_, so every change of wait must pass through
// here.
void Scheduler::countWaiting(Entry& e, int8_t phase) {
    if (e.waitingIn >= 0) --waiting_[e.waitingIn];
    e.waitingIn = phase;
    if (phase >= 0) ++waiting_[phase];
}

void Scheduler::release(uint32_t index) {
    PLAT_ASSERT(index < entries_.size() && entries_[index].id != 0, "the scheduler released a routine slot twice");
    Routine::Handle h = entries_[index].root;
    countWaiting(entries_[index], -1);
    entries_[index] = Entry{};
    freeEntries_.push_back(index);
    --liveRoutines_;
    // Destroying the root also destroys nested routines, whose Routine objects live in their
    // parents' frames. It comes last because those destructors may re-enter the scheduler, which
    // must find the slot already free.
    h.destroy();  // may stop other routines through destructors
}

void Scheduler::setLeaf(uint32_t entry, Routine::Handle h) {
    PLAT_ASSERT(entry < entries_.size() && entries_[entry].id != 0 && h,
                "a nested routine reported to a routine slot that holds no routine");
    entries_[entry].leaf = h;
}

void Scheduler::stop(RoutineHandle handle) {
    if (!handle || handle.index >= entries_.size()) return;
    Entry& e = entries_[handle.index];
    // A handle kept after its routine ended may point at a reused slot; the id differs, and the
    // stop is ignored.
    if (e.id != handle.id) return;
    if (e.running) {
        e.stopped = true;
    } else {
        release(handle.index);
    }
}

void Scheduler::stopAll(Behaviour& owner) {
    for (uint32_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.id == 0 || e.owner != &owner) continue;
        if (e.running) {
            e.stopped = true;
        } else {
            release(i);
        }
    }
}

// False as soon as a stop is requested, even while the routine is still running towards its next
// suspension.
bool Scheduler::isRunning(RoutineHandle handle) const {
    return handle && handle.index < entries_.size() && entries_[handle.index].id == handle.id &&
           !entries_[handle.index].stopped;
}

void Scheduler::invoke(Behaviour& owner, std::string name, float delaySeconds, std::function<void()> fn) {
    uint32_t index;
    if (!freeCalls_.empty()) {
        index = freeCalls_.back();
        freeCalls_.pop_back();
    } else {
        index = static_cast<uint32_t>(calls_.size());
        calls_.emplace_back();
    }
    Call& c = calls_[index];
    c.owner = &owner;
    c.name = std::move(name);
    c.fn = std::move(fn);
    // A negative delay counts as 0. Together with c.frame, a call made with delay 0 in frame 10
    // runs in frame 11 at the earliest.
    c.due = gameTime() + std::max(0.f, delaySeconds);
    c.frame = frame();
    // Calls and routines draw from one sequence, so those due at the same time run in the order
    // they were created.
    c.seq = nextSeq_++;
    c.id = nextId_++;
    ++liveCalls_;
    // A lower bound on the due times. Cancelling doesn't raise it; at worst runDue scans once for
    // nothing and sets it anew.
    nextCallDue_ = std::min(nextCallDue_, c.due);
}

// An empty name matches every call of the owner. Clearing the id also makes runDue skip a call it
// has already collected.
void Scheduler::cancelInvoke(Behaviour& owner, std::string_view name) {
    for (uint32_t i = 0; i < calls_.size(); ++i) {
        Call& c = calls_[i];
        if (c.id == 0 || c.owner != &owner || (!name.empty() && c.name != name)) continue;
        c.id = 0;
        c.owner = nullptr;
        c.fn = nullptr;
        freeCalls_.push_back(i);
        --liveCalls_;
    }
}

bool Scheduler::isInvoking(const Behaviour& owner, std::string_view name) const {
    for (const Call& c : calls_)
        if (c.id != 0 && c.owner == &owner && (name.empty() || c.name == name)) return true;
    return false;
}

// Takes a snapshot: a wait begun while the collected routines run is not in due_ and is left for a
// later pass.
void Scheduler::collect(WaitPhase phase) {
    due_.clear();
    for (uint32_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (e.id == 0 || e.running || e.stopped) continue;
        const WaitState* w = e.leaf.promise().waiting;
        if (w && w->phase() == phase && w->ready(*this)) due_.push_back({w->dueTime(*this), e.seq, false, i, e.id});
    }
}

void Scheduler::runDue() {
    const bool routines = waiting_[static_cast<int>(WaitPhase::Routines)] > 0;
    const double now = gameTime();
    const bool calls = liveCalls_ > 0 && nextCallDue_ <= now + 1e-9;
    if (!routines && !calls) return;
    if (routines) {
        collect(WaitPhase::Routines);
    } else {
        // due_ may still hold the entries of another phase's pass.
        due_.clear();
    }
    if (calls) {
        // The calls left waiting set the next bound; the calls run below may lower it again.
        double next = kNoCallDue;
        const uint64_t f = frame();
        for (uint32_t i = 0, n = static_cast<uint32_t>(calls_.size()); i < n; ++i) {
            const Call& c = calls_[i];
            if (c.id == 0) continue;
            if (f > c.frame && c.due <= now + 1e-9) {
                due_.push_back({c.due, c.seq, true, i, c.id});
            } else {
                // With calls due at 3 and 5, a pass at 3.1 takes the first and leaves 5 as the
                // bound. A call made this frame stays here even when its time has come.
                next = std::min(next, c.due);
            }
        }
        nextCallDue_ = next;
    }
    // Late work runs in the order it fell due: at time 2.1, a call due at 1.9 goes before a
    // routine due at 2.0, and before waits that count as due now.
    std::sort(due_.begin(), due_.end(),
              [](const Due& a, const Due& b) { return a.time != b.time ? a.time < b.time : a.seq < b.seq; });
    for (size_t k = 0; k < due_.size(); ++k) {
        const Due d = due_[k];
        if (d.isCall) {
            Call& c = calls_[d.index];
            if (c.id != d.id) continue;  // cancelled meanwhile
            // The function is moved out and the slot freed before the call, because fn may invoke
            // again, reusing this slot or growing calls_ and leaving c dangling.
            std::function<void()> fn = std::move(c.fn);
            c.id = 0;
            c.owner = nullptr;
            c.fn = nullptr;
            freeCalls_.push_back(d.index);
            --liveCalls_;
            if (fn) fn();
        } else {
            const Entry& e = entries_[d.index];
            if (e.id != d.id || e.stopped) continue;
            resume(d.index);
        }
    }
}

void Scheduler::runFixedStepWaits() {
    if (waiting_[static_cast<int>(WaitPhase::FixedStep)] == 0) return;
    collect(WaitPhase::FixedStep);
    // Runs in slot order, unsorted: a new routine that took over slot 0 resumes before an older
    // one in slot 1.
    for (const Due& d : due_)
        if (entries_[d.index].id == d.id && !entries_[d.index].stopped) resume(d.index);
}

// End-of-frame waits are ready at once, so one begun earlier in this frame resumes here, while one
// begun by a routine resumed here waits for the next frame.
void Scheduler::runEndOfFrame() {
    if (waiting_[static_cast<int>(WaitPhase::EndOfFrame)] == 0) return;
    collect(WaitPhase::EndOfFrame);
    for (const Due& d : due_)
        if (entries_[d.index].id == d.id && !entries_[d.index].stopped) resume(d.index);
}

}  // namespace plat
