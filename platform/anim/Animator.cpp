/*
 * Moves a playhead, or two during a crossfade, through the clips of a shared controller and holds
 * this object's own parameter values, against which the controller's transitions are tested.
 * advance() cuts a frame into steps: it finishes a running crossfade, takes a transition that is
 * ready, or runs to the next exit time, firing events on the way. Event handlers may call back
 * into the animator, so play(), restart() and disabling bump epoch_, which stops the advance under
 * way. Parameter writes bump valuesVersion_, so transition tests that failed are not repeated on
 * unchanged values. values_ is parallel to the controller's parameters, and restart() rebuilds it.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/anim/AnimatorSystem.h"
#include "platform/anim/EventTable.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/time/Engine.h"

namespace plat {
namespace {
// Times within this many seconds count as equal (frame steps are floats).
constexpr double kEps = 1e-6;
// Transitions and exit points one frame may pass through before the rest waits a frame.
constexpr int kMaxStepsPerFrame = 16;
// Loops of one clip one advance may fire events for; a longer stall skips the oldest loops.
constexpr double kMaxLoopsPerAdvance = 1000;

// The name queries return references, so "no name" needs a string that outlives the call.
const std::string& emptyName() {
    static const std::string empty;
    return empty;
}

const char* kindName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}
}  // namespace

Animator::~Animator() = default;

// The cached name slots hold indices into the old controller's parameters, so they are dropped
// before restart() rebuilds values_ for the new one. A null controller is allowed and leaves no
// state to play.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    names_ = {};
    restart();
}

void Animator::onEnable() {
    Engine::current().system<AnimatorSystem>().add(*this);
    restart();
}

// The epoch bump stops an event run whose handler disabled this object. Both lookups may give
// null, so disabling also works when the engine or the animator system does not exist.
void Animator::onDisable() {
    ++epoch_;
    if (Engine* e = Engine::currentOrNull())
        if (auto* s = e->findSystem<AnimatorSystem>()) s->remove(*this);
}

// Bumping epoch_ makes an advance that is inside a handler give up instead of writing its own time
// over the reset head. Speed, scripted mode and the recorded writes survive a restart.
void Animator::restart() {
    ++epoch_;
    ++valuesVersion_;
    inTransition_ = false;
    next_ = {};
    transitionElapsed_ = 0;
    transitionDuration_ = 0;
    scriptedNext_.clear();
    scriptedState_.clear();
    values_.clear();
    // State -1 makes advance() return at once. values_ stays empty, and in scripted mode writes
    // then add entries to it by name.
    if (!controller_) {
        current_ = {};
        return;
    }
    // Pushed in the controller's order, so a parameter's index is also its index in values_. The
    // name stays empty because lookups go through the controller.
    for (const auto& p : controller_->parameters()) {
        Value v;
        v.type = p.type;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        v.b = p.defaultBool;
        values_.push_back(std::move(v));
    }
    // The head is fresh, so events at time 0 fire on the first advance.
    current_ = {controller_->defaultState(), 0, true};
}

// ---- parameters ----

namespace {
// Hashes the address of the text, not its characters. With 16 slots, a 5-character name at address
// 0x1000 gives (0x200 ^ 5) % 16 = slot 5. Names that share a slot merely replace each other there.
size_t slotOf(std::string_view name, size_t slots) {
    return ((reinterpret_cast<uintptr_t>(name.data()) >> 3) ^ name.size()) % slots;
}
}  // namespace

// A hit needs the same address, the same length and a parameter whose name still equals the text,
// since a buffer may be refilled with another name. A wrong kind also gives null, so that
// findValue reports it in one place.
inline Animator::Value* Animator::lastFound(std::string_view name, AnimatorParameterType type) const {
    if (!controller_) return nullptr;
    const NameSlot& slot = names_[slotOf(name, names_.size())];
    if (slot.data != name.data() || slot.size != name.size()) return nullptr;
    const auto i = static_cast<size_t>(slot.index);
    if (controller_->parameters()[i].name != name) return nullptr;
    Value& v = const_cast<Value&>(values_[i]);
    return v.type == type ? &v : nullptr;
}

// Needs a controller; findValue checks for one before calling.
int Animator::parameterIndex(std::string_view name) const {
    // The game names its parameters with the same few texts every frame: the last index found
    // for a text at that address is tried first (and checked, the text may have changed).
    NameSlot& slot = names_[slotOf(name, names_.size())];
    if (slot.data == name.data() && slot.size == name.size() &&
        controller_->parameters()[static_cast<size_t>(slot.index)].name == name)
        return slot.index;
    const int i = controller_->parameterIndex(name);
    // Only names that were found are kept, so an unknown name is searched for again on each call.
    if (i >= 0) slot = {name.data(), name.size(), i};
    return i;
}

// Without a controller the entries exist only through scripted writes and are searched by their
// own names.
const Animator::Value* Animator::findValue(std::string_view name) const {
    if (controller_) {
        int i = parameterIndex(name);
        return i < 0 ? nullptr : &values_[static_cast<size_t>(i)];
    }
    for (const auto& v : values_)
        if (v.name == name) return &v;
    return nullptr;
}

// Adds the kind check, the warnings and the scripted creation to the plain lookup. The pointer is
// for immediate use: a later scripted write may grow values_ and move its entries.
Animator::Value* Animator::findValue(std::string_view name, AnimatorParameterType type, bool forWrite) {
    auto* v = const_cast<Value*>(std::as_const(*this).findValue(name));
    if (!v) {
        // The first scripted write creates the parameter and fixes its kind: after setFloat on a
        // name, setInteger on the same name is refused with a warning. A read of a name not yet
        // written stays silent and creates nothing.
        if (!controller_ && scripted_) {
            if (!forWrite) return nullptr;
            Value fresh;
            fresh.name = std::string(name);
            fresh.type = type;
            values_.push_back(std::move(fresh));
            return &values_.back();
        }
        if (controller_)
            Log::warning("animator on '", gameObject().name(), "': parameter '", name, "' does not exist in ",
                         controller_->source());
        else if (forWrite)
            Log::warning("animator on '", gameObject().name(), "' has no controller: parameter '", name, "' not set");
        return nullptr;
    }
    // getBool may ask about a trigger, which keeps its flag in the same field as a bool. Writes
    // must match the kind exactly.
    const bool readsTrigger =
        !forWrite && type == AnimatorParameterType::Bool && v->type == AnimatorParameterType::Trigger;
    if (v->type != type && !readsTrigger) {
        Log::warning("animator on '", gameObject().name(), "': parameter '", name, "' is a ", kindName(v->type),
                     ", not a ", kindName(type));
        return nullptr;
    }
    // Only writes count as a change. If reads bumped this too, tryTransitionNow could not rely on
    // an earlier failure.
    if (forWrite) ++valuesVersion_;
    return v;
}

// The quick path bypasses findValue, so it has to bump valuesVersion_ itself; otherwise a
// transition waiting for this parameter would not be tested again.
Animator::Value* Animator::toWrite(std::string_view name, AnimatorParameterType type) {
    if (Value* v = lastFound(name, type)) {
        ++valuesVersion_;
        return v;
    }
    return findValue(name, type, true);
}

// Callers come here only after the write was accepted, so refused writes leave no record.
void Animator::record(std::string_view name, AnimatorParameterType type, float value) {
    if (scripted_) writes_.push_back({std::string(name), type, value});
}

void Animator::setFloat(std::string_view name, float value) {
    if (Value* v = toWrite(name, AnimatorParameterType::Float)) {
        v->f = value;
        record(name, v->type, value);
    }
}

void Animator::setInteger(std::string_view name, int value) {
    if (Value* v = toWrite(name, AnimatorParameterType::Int)) {
        v->i = value;
        record(name, v->type, static_cast<float>(value));
    }
}

void Animator::setBool(std::string_view name, bool value) {
    if (Value* v = toWrite(name, AnimatorParameterType::Bool)) {
        v->b = value;
        record(name, v->type, value ? 1.f : 0.f);
    }
}

// The flag stays set until a transition that lists the trigger starts, resetTrigger clears it, or
// a restart brings back the default.
void Animator::setTrigger(std::string_view name) {
    if (Value* v = toWrite(name, AnimatorParameterType::Trigger)) {
        v->b = true;
        record(name, v->type, 1.f);
    }
}

void Animator::resetTrigger(std::string_view name) {
    if (Value* v = toWrite(name, AnimatorParameterType::Trigger)) {
        v->b = false;
        record(name, v->type, 0.f);
    }
}

float Animator::getFloat(std::string_view name) const {
    if (const Value* kept = lastFound(name, AnimatorParameterType::Float)) return kept->f;
    const Value* v = const_cast<Animator*>(this)->findValue(name, AnimatorParameterType::Float, false);
    return v ? v->f : 0.f;
}

int Animator::getInteger(std::string_view name) const {
    if (const Value* kept = lastFound(name, AnimatorParameterType::Int)) return kept->i;
    const Value* v = const_cast<Animator*>(this)->findValue(name, AnimatorParameterType::Int, false);
    return v ? v->i : 0;
}

// The quick lookup asks for a bool, so a trigger falls through to findValue, which accepts it for
// reading.
bool Animator::getBool(std::string_view name) const {
    if (const Value* kept = lastFound(name, AnimatorParameterType::Bool)) return kept->b;
    const Value* v = const_cast<Animator*>(this)->findValue(name, AnimatorParameterType::Bool, false);
    return v ? v->b : false;
}

// ---- states ----

void Animator::play(std::string_view state, int layer, float normalizedTime) {
    if (layer > 0) {
        Log::warning("animator on '", gameObject().name(), "' has only layer 0; cannot play '", state, "' on layer ",
                     layer);
        return;
    }
    // In scripted mode there is no state list to check against, so any name is taken as the
    // current state.
    if (!controller_) {
        if (scripted_) {
            scriptedState_ = std::string(state);
            scriptedNext_.clear();
            return;
        }
        Log::warning("animator on '", gameObject().name(), "' has no controller; cannot play '", state, "'");
        return;
    }
    const int index = controller_->stateIndex(state);
    if (index < 0) {
        Log::warning("animator on '", gameObject().name(), "': state '", state, "' does not exist in ",
                     controller_->source());
        return;
    }
    // When a handler calls play(), the new epoch ends the event run and advance() returns without
    // overwriting the playhead set below.
    ++epoch_;
    inTransition_ = false;
    next_ = {};
    scriptedNext_.clear();
    // Normalised time becomes clip seconds: 0.5 in a 2 s clip starts at 1.0 s. Being fresh, the
    // head also fires an event that lies exactly there.
    current_ = {index, static_cast<double>(normalizedTime) * clipOf(index).length, true};
}

const std::string& Animator::currentStateName(int layer) const {
    if (layer != 0) return emptyName();
    if (controller_ && current_.state >= 0) return controller_->states()[static_cast<size_t>(current_.state)].name;
    return scriptedState_;
}

// During a crossfade this is still the outgoing state. Three seconds in a 2 s clip give 1.5; the
// loader guarantees a length above 0.
float Animator::normalizedTime(int layer) const {
    if (layer != 0 || !controller_ || current_.state < 0) return 0;
    return static_cast<float>(current_.time / clipOf(current_.state).length);
}

bool Animator::isInTransition(int layer) const {
    if (layer != 0) return false;
    // A scripted transition takes precedence over a real one, here and in nextStateName().
    if (scripted_ && !scriptedNext_.empty()) return true;
    return inTransition_;
}

const std::string& Animator::nextStateName(int layer) const {
    if (layer != 0) return emptyName();
    if (scripted_ && !scriptedNext_.empty()) return scriptedNext_;
    if (inTransition_ && controller_) return controller_->states()[static_cast<size_t>(next_.state)].name;
    return emptyName();
}

// Changes only the mode; values, state and recorded writes stay as they are.
void Animator::setScripted(bool scripted) { scripted_ = scripted; }

void Animator::setScriptedTransition(std::string_view nextState) {
    if (!scripted_) {
        Log::warning("animator on '", gameObject().name(), "': a scripted transition needs scripted mode");
        return;
    }
    scriptedNext_ = std::string(nextState);
}

// ---- events ----

void Animator::fireEvent(std::string_view name, int value) {
    // An object without a table and a dispatch result of 0 lead to the same warning.
    EventTable* table = gameObject().getComponent(events_);
    if ((table ? table->dispatch(name, value) : 0) == 0)
        Log::warning("animation event '", name, "' on '", gameObject().name(), "' has no receiver");
}

void Animator::dispatch(const AnimationClip::Event& event, const AnimationClip& clip) {
    EventTable* table = gameObject().getComponent(events_);
    if ((table ? table->dispatch(event.name, event.intParameter) : 0) == 0)
        Log::warning("animation event '", event.name, "' of clip '", clip.name, "' on '", gameObject().name(),
                     "' has no receiver");
}

// True once a handler has moved the playhead, disabled the animator or set the speed to 0 or less.
// The negated comparison also treats a NaN speed as stopped.
bool Animator::interrupted(uint32_t epoch) const { return epoch != epoch_ || !(speed_ > 0) || !isActiveAndEnabled(); }

// Fires the events of head's clip whose time lies in (from, to] ([from, to] for a fresh head),
// in time order across loop wraps. False when a handler stopped the advance.
bool Animator::fireEvents(Playhead& head, double from, double to) {
    const AnimationClip& clip = clipOf(head.state);
    // Read and cleared before any handler runs, so a fresh flag found after the scan can only mean
    // that a handler started the head over.
    const bool inclusive = head.fresh;
    head.fresh = false;
    if (clip.events.empty() || to < from) return true;
    // The tolerance at the end pairs with the one in low. An advance to 0.5 fires an event at
    // 0.5000005, and the next one, from 0.5, skips it because it is not past 0.500001.
    const double end = to + kEps;
    // Going on from where the last whole scan ended, and not as far as the first event past it:
    // nothing fires (NaN, no scan yet, equals nothing).
    if (!inclusive && from == head.scannedTo && head.nextEventAt > end) {
        head.scannedTo = to;
        return true;
    }
    // The old scan result is void until this scan completes, so an interrupted run cannot leave a
    // stale shortcut.
    head.scannedTo = std::numeric_limits<double>::quiet_NaN();
    const int state = head.state;
    const uint32_t epoch = epoch_;
    const double length = clip.length;
    // For a 0.01 s loop advanced from 0 to 20 s, 2000 loops are due, so from moves up to 10 s and
    // the last 1000 fire.
    if (clip.loop && (to - from) / length > kMaxLoopsPerAdvance) from = to - kMaxLoopsPerAdvance * length;
    // The events are sorted by time: the first one past the end ends the run.
    const double low = inclusive ? from - kEps : from + kEps;
    // Stays infinite when a clip that does not loop has no event left, so later advances skip the
    // scan altogether.
    double next = std::numeric_limits<double>::infinity();
    // base is the start time of one loop, so base plus the event's time is on the same
    // ever-growing scale as the playhead.
    auto fireRun = [&](double base) {
        for (const auto& e : clip.events) {
            const double at = base + e.time;
            if (at > end) {
                next = std::min(next, at);
                break;
            }
            if (inclusive ? !(at >= low) : !(at > low)) continue;
            // The head stands at the event while its handler runs, so time queries agree with the
            // event, and a handler that sets speed 0 freezes the head right there.
            head.time = at;
            dispatch(e, clip);
            if (interrupted(epoch)) return false;
        }
        return true;
    };
    if (!clip.loop) {
        if (!fireRun(0)) return false;
    } else {
        // An event at the clip's end belongs to the loop before the time's own.
        const auto first = std::max(0LL, static_cast<long long>(std::floor(from / length)) - 1);
        // With length 2, from 3.5 and to 6.5, loops 0 to 3 are scanned. An event at 0.25 is
        // skipped at 0.25 and 2.25 and fires at 4.25 and 6.25.
        const auto last = static_cast<long long>(std::floor(to / length));
        for (long long k = first; k <= last; ++k)
            if (!fireRun(static_cast<double>(k) * length)) return false;
        // The last scanned loop may have no event left, so the first event of the loop after it
        // also bounds the next scan: 4 * 2 + 0.25 = 8.25 in the example above.
        next = std::min(next, static_cast<double>(last + 1) * length + clip.events.front().time);
    }
    // A handler may have started the head over (fresh again) or on another state.
    if (head.state == state && !head.fresh) {
        head.scannedTo = to;
        head.nextEventAt = next;
    }
    return true;
}

// ---- state machine ----

const AnimationClip& Animator::clipOf(int state) const {
    // The index must be a real state, not -1; callers test current_.state first.
    const auto& s = controller_->states()[static_cast<size_t>(state)];
    return controller_->clips()[static_cast<size_t>(s.clip)];
}

double Animator::stateRate(int state) const { return controller_->states()[static_cast<size_t>(state)].speed; }

// Conditions are joined by "and". An empty list holds, which is how a transition with only an exit
// time is taken.
bool Animator::conditionsHold(const AnimatorController::Transition& t) const {
    using Op = AnimatorController::ConditionOp;
    for (const auto& c : t.conditions) {
        const Value& v = values_[static_cast<size_t>(c.parameter)];
        bool ok = false;
        switch (c.op) {
            case Op::Trigger:
                ok = v.b;
                break;
            case Op::Is:
                ok = v.b == c.boolValue;
                break;
            case Op::Equals:
                ok = v.i == c.intValue;
                break;
            case Op::Greater:
                // Greater and Less serve ints and floats alike, so the parameter's kind picks the
                // pair to compare. Both comparisons are strict.
                ok = v.type == AnimatorParameterType::Int ? v.i > c.intValue : v.f > c.floatValue;
                break;
            case Op::Less:
                ok = v.type == AnimatorParameterType::Int ? v.i < c.intValue : v.f < c.floatValue;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::startTransition(int index) {
    const auto& t = controller_->transitions()[static_cast<size_t>(index)];
    // Clearing triggers changes values, so it counts as a write. Only the transition actually
    // taken uses up its triggers, so one set trigger does not drive two transitions in a row.
    ++valuesVersion_;
    for (const auto& c : t.conditions)
        if (c.op == AnimatorController::ConditionOp::Trigger) values_[static_cast<size_t>(c.parameter)].b = false;
    // Without a duration the state is replaced on the spot. epoch_ stays as it is, because the
    // advance that called this carries on with the new state.
    if (t.duration <= 0) {
        current_ = {t.to, 0, true};
        inTransition_ = false;
        return;
    }
    inTransition_ = true;
    next_ = {t.to, 0, true};
    transitionElapsed_ = 0;
    transitionDuration_ = t.duration;
}

// Transitions that may be taken at the current time: those without an exit time, and those
// whose exit time of 1 or more has been reached. Any-state transitions go first and never lead
// into the state already playing.
bool Animator::tryTransitionNow() {
    const auto& all = controller_->transitions();
    const double n = current_.time / clipOf(current_.state).length;
    const bool quiet = quietState_ == current_.state && quietVersion_ == valuesVersion_;
    auto consider = [&](int index) {
        const auto& t = all[static_cast<size_t>(index)];
        if (t.from == AnimatorController::kAnyState && t.to == current_.state) return false;
        // Exit times below 1 are left to tryExitTransitionAt, which tests them just as they are
        // crossed. An exit time of 1.5 on a 2 s clip is open here from 3 s on, whenever its
        // conditions come to hold.
        if (t.hasExitTime && (t.exitTime < 1 || n + kEps < t.exitTime)) return false;
        if (quiet && !t.hasExitTime) return false;  // failed before on the same parameters
        if (!conditionsHold(t)) return false;
        startTransition(index);
        return true;
    };
    if (quiet) {
        // Only those with an exit time can have become takeable.
        for (int i : controller_->exitTimedTransitions(current_.state))
            if (consider(i)) return true;
        return false;
    }
    for (int i : controller_->anyStateTransitions())
        if (consider(i)) return true;
    for (int i : controller_->states()[static_cast<size_t>(current_.state)].transitions)
        if (consider(i)) return true;
    // Reached only after the full set was tried and failed, which is what makes the shorter test
    // above valid while state and values stay the same.
    quietState_ = current_.state;
    quietVersion_ = valuesVersion_;
    return false;
}

// The next state time, after the current one, at which an exit time is reached: every loop's
// fraction for exit times below 1, once for the others.
double Animator::nextExitBoundary() const {
    const auto& all = controller_->transitions();
    const double length = clipOf(current_.state).length;
    const double now = current_.time;
    double best = std::numeric_limits<double>::infinity();
    auto consider = [&](int index) {
        const auto& t = all[static_cast<size_t>(index)];
        if (!t.hasExitTime || (t.from == AnimatorController::kAnyState && t.to == current_.state)) return;
        double at;
        if (t.exitTime < 1) {
            // With length 2, exit time 0.75 and now 3, this gives (0 + 0.75) * 2 = 1.5, and the
            // loop below steps it to 3.5. The result must lie past now, or advance() would stand
            // still.
            at = (std::floor(now / length - t.exitTime) + t.exitTime) * length;
            while (at <= now + kEps) at += length;
        } else {
            at = t.exitTime * length;
            // An exit time of 1 or more that has passed needs no boundary, since tryTransitionNow
            // tests it at every step.
            if (at <= now + kEps) return;
        }
        best = std::min(best, at);
    };
    for (int i : controller_->exitTimedTransitions(current_.state)) consider(i);
    return best;
}

bool Animator::exitPointMatches(const AnimatorController::Transition& t, double boundary) const {
    const double length = clipOf(current_.state).length;
    if (t.exitTime < 1) {
        const double loops = boundary / length - t.exitTime;
        return std::abs(loops - std::round(loops)) * length < kEps * 10;
    }
    return std::abs(boundary - t.exitTime * length) < kEps * 10;
}

// Conditions are read at this moment only: if they fail for an exit time below 1, the next chance
// comes one clip length later.
bool Animator::tryExitTransitionAt(double boundary) {
    const auto& all = controller_->transitions();
    auto consider = [&](int index) {
        const auto& t = all[static_cast<size_t>(index)];
        if (!t.hasExitTime || (t.from == AnimatorController::kAnyState && t.to == current_.state)) return false;
        if (!exitPointMatches(t, boundary) || !conditionsHold(t)) return false;
        startTransition(index);
        return true;
    };
    for (int i : controller_->exitTimedTransitions(current_.state))
        if (consider(i)) return true;
    return false;
}

void Animator::advance(float dt) {
    if (scripted_ || !controller_ || current_.state < 0 || !(dt > 0) || !(speed_ > 0) || !isActiveAndEnabled()) return;
    // The speed is read once, so a handler's change to another positive speed takes effect on the
    // next advance.
    double remaining = static_cast<double>(dt) * speed_;
    // The step limit also ends a ring of transitions without duration, which use up no time.
    for (int step = 0; step < kMaxStepsPerFrame && remaining > 1e-12; ++step) {
        if (inTransition_) {
            // Crossfade: both clips run, only the incoming one fires its events.
            const double slice = std::min(remaining, static_cast<double>(transitionDuration_ - transitionElapsed_));
            current_.time += slice * stateRate(current_.state);
            current_.fresh = false;
            const double from = next_.time;
            const double to = from + slice * stateRate(next_.state);
            // On an interruption nothing more is written, as the handler may have replaced both
            // heads.
            if (!fireEvents(next_, from, to)) return;
            next_.time = to;
            transitionElapsed_ += static_cast<float>(slice);
            remaining -= slice;
            // The elapsed time is a sum of floats and may end just short of the duration.
            if (transitionElapsed_ >= transitionDuration_ - 1e-7f) {
                // The whole head moves over with its scan result, so events it has already fired
                // do not fire again.
                current_ = next_;
                next_ = {};
                inTransition_ = false;
            }
            continue;
        }
        if (tryTransitionNow()) continue;
        const double rate = stateRate(current_.state);
        // A state at speed 0 holds its pose, yet its transitions were still tested above.
        // Returning here also avoids dividing by a rate of 0 below.
        if (rate <= 0) return;
        const double start = current_.time;
        const double boundary = nextExitBoundary();
        // With rate 1, time 1.9, a 0.2 s frame and a boundary at 2.0, the clip runs to 2.0 and the
        // remaining 0.1 s goes to whatever plays next.
        const double end = std::min(start + remaining * rate, boundary);
        if (!fireEvents(current_, start, end)) return;
        current_.time = end;
        remaining -= (end - start) / rate;
        if (end < boundary) return;
        // Events up to the boundary have fired by now. If no transition is taken, the next step
        // goes on in the same state towards a later boundary.
        tryExitTransitionAt(boundary);
    }
}

}  // namespace plat
