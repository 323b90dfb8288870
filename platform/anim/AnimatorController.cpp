/*
 * Builds controllers from JSON, resolving the names that link clips, parameters, states and
 * transitions into indices so that playback needs no text lookups between them. Reader fills a
 * controller in a fixed order, because each section refers to earlier ones, and throws at the
 * first problem. The public functions catch that and report null or false with a message, so a
 * half-filled controller does not get out. load() fetches the document from disk and passes it to
 * parse(); withClips() makes a copy of a finished controller with some clips exchanged. Finished
 * controllers are handed out as shared const objects, and per-object values live in the Animator.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/data/DataError.h"
#include "platform/data/Json.h"

namespace plat {
namespace {

using json = nlohmann::json;

// A type of its own lets the catch blocks below take just the problems Reader reports; other
// exceptions pass through to the caller.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace

// Builds a controller from a document, throwing LoadError with "<source>: <entry>: <problem>".
class AnimatorController::Reader {
public:
    // Keeps references only, so the controller and the source text must outlive the Reader. The
    // callers use it as a temporary within one statement.
    Reader(AnimatorController& out, const std::string& source) : c_(out), source_(source) {}

    // The order matters: states look up clips, conditions look up parameters, transitions look up
    // states, and the default state is looked up last.
    void read(const json& doc) {
        if (!doc.is_object()) fail("", "the document must be a JSON object");
        readClips(doc);
        if (doc.contains("parameters")) readParameters(doc["parameters"]);
        readStates(doc);
        if (doc.contains("transitions")) readTransitions(doc["transitions"]);
        if (doc.contains("defaultState")) {
            const json& d = doc["defaultState"];
            if (!d.is_string()) fail("", "'defaultState' must be a state name");
            c_.defaultState_ = c_.stateIndex(d.get<std::string>());
            if (c_.defaultState_ < 0) fail("", "default state '" + d.get<std::string>() + "' is not defined");
        }
    }

    // The clips of a document alone, as read() reads them.
    void readClipsOf(const json& doc) {
        if (!doc.is_object()) fail("", "the document must be a JSON object");
        readClips(doc);
    }

private:
    // Never returns, so callers go on to use the checked value without an else. A missing length
    // in clip Idle of a.json reads "a.json: clip 'Idle': 'length' is missing".
    [[noreturn]] void fail(const std::string& entry, const std::string& problem) const {
        throw LoadError(source_ + ": " + (entry.empty() ? "" : entry + ": ") + problem);
    }

    // A key whose value is null still counts as present, so it meets the caller's kind check
    // instead of the default. The pointer leads into the document.
    static const json* member(const json& o, const char* key) { return o.contains(key) ? &o[key] : nullptr; }

    // The fallback is for optional numbers. Required ones are tested with member() first, so their
    // fallback of 0 is never used. Whole numbers are accepted too.
    float number(const json& o, const char* key, float fallback, const std::string& entry) const {
        const json* v = member(o, key);
        if (!v) return fallback;
        if (!v->is_number()) fail(entry, std::string("'") + key + "' must be a number");
        return v->get<float>();
    }

    // A missing key, another kind and an empty string share one message, so a caller can rely on
    // getting a non-empty name.
    std::string text(const json& o, const char* key, const std::string& entry) const {
        const json* v = member(o, key);
        if (!v || !v->is_string() || v->get<std::string>().empty())
            fail(entry, std::string("'") + key + "' must be a non-empty string");
        return v->get<std::string>();
    }

    void readClips(const json& doc) {
        const json* clips = member(doc, "clips");
        if (!clips || !clips->is_object()) fail("", "'clips' must be an object of clips by name");
        // The JSON object yields its keys in name order, not in the order written, and clip
        // indices follow that.
        for (auto it = clips->begin(); it != clips->end(); ++it) {
            const std::string entry = "clip '" + it.key() + "'";
            const json& j = it.value();
            if (!j.is_object()) fail(entry, "must be an object");
            AnimationClip clip;
            clip.name = it.key();
            if (!member(j, "length")) fail(entry, "'length' is missing");
            clip.length = number(j, "length", 0, entry);
            // The animator divides by the length, so 0 must not get through. The negated
            // comparison refuses NaN as well.
            if (!(clip.length > 0)) fail(entry, "'length' must be greater than 0");
            if (const json* loop = member(j, "loop")) {
                if (!loop->is_boolean()) fail(entry, "'loop' must be true or false");
                clip.loop = loop->get<bool>();
            }
            if (const json* events = member(j, "events")) {
                if (!events->is_array()) fail(entry, "'events' must be an array");
                // The length has been read by now, which readEvent needs for its range check.
                for (const json& e : *events) readEvent(e, clip, entry);
            }
            // Animator::fireEvents stops at the first event past its end, so the list must be
            // sorted. The stable sort keeps events with equal times in the order they were
            // written.
            std::stable_sort(
                clip.events.begin(), clip.events.end(),
                [](const AnimationClip::Event& a, const AnimationClip::Event& b) { return a.time < b.time; });
            c_.clips_.push_back(std::move(clip));
        }
    }

    void readEvent(const json& e, AnimationClip& clip, const std::string& entry) const {
        if (!e.is_object()) fail(entry, "every event must be an object");
        AnimationClip::Event ev;
        ev.name = text(e, "name", entry + ": event");
        const std::string where = entry + ": event '" + ev.name + "'";
        if (!member(e, "time")) fail(where, "'time' is missing");
        ev.time = number(e, "time", 0, where);
        // Both ends are allowed: in a 1.5 s clip an event at 1.5 is accepted and one at 1.6 is
        // refused.
        if (ev.time < 0 || ev.time > clip.length) {
            std::ostringstream s;
            s << "time " << ev.time << " lies outside the clip (0.." << clip.length << " s)";
            fail(where, s.str());
        }
        if (const json* i = member(e, "int")) {
            // Tests how the number is written: 2 passes, 2.0 counts as a fraction and is refused.
            if (!i->is_number_integer()) fail(where, "'int' must be a whole number");
            ev.intParameter = i->get<int>();
        }
        clip.events.push_back(std::move(ev));
    }

    // The order of the list becomes the parameter index that conditions store and the animator's
    // values follow.
    void readParameters(const json& list) {
        if (!list.is_array()) fail("", "'parameters' must be an array");
        for (const json& j : list) {
            if (!j.is_object()) fail("", "every parameter must be an object");
            Parameter p;
            p.name = text(j, "name", "parameter");
            const std::string entry = "parameter '" + p.name + "'";
            // Lookups return the first match, so a second entry of the same name could never be
            // reached.
            if (c_.parameterIndex(p.name) >= 0) fail(entry, "is defined twice");
            const std::string type = text(j, "type", entry);
            if (type == "float")
                p.type = AnimatorParameterType::Float;
            else if (type == "int")
                p.type = AnimatorParameterType::Int;
            else if (type == "bool")
                p.type = AnimatorParameterType::Bool;
            else if (type == "trigger")
                p.type = AnimatorParameterType::Trigger;
            else
                fail(entry, "unknown type '" + type + "' (float, int, bool or trigger)");
            if (const json* d = member(j, "default")) {
                // The default must suit the declared kind, though a float also takes a whole
                // number. A trigger may start out set.
                switch (p.type) {
                    case AnimatorParameterType::Float:
                        if (!d->is_number()) fail(entry, "the default must be a number");
                        p.defaultFloat = d->get<float>();
                        break;
                    case AnimatorParameterType::Int:
                        if (!d->is_number_integer()) fail(entry, "the default must be a whole number");
                        p.defaultInt = d->get<int>();
                        break;
                    case AnimatorParameterType::Bool:
                    case AnimatorParameterType::Trigger:
                        if (!d->is_boolean()) fail(entry, "the default must be true or false");
                        p.defaultBool = d->get<bool>();
                        break;
                }
            }
            c_.parameters_.push_back(std::move(p));
        }
    }

    // Needs the clips to be read already, since each state stores a clip index. At least one state
    // is required, so there is something to play.
    void readStates(const json& doc) {
        const json* states = member(doc, "states");
        if (!states || !states->is_array() || states->empty()) fail("", "'states' must be a non-empty array");
        for (const json& j : *states) {
            if (!j.is_object()) fail("", "every state must be an object");
            State s;
            s.name = text(j, "name", "state");
            const std::string entry = "state '" + s.name + "'";
            // Transitions use '*' for any state, so a state of that name could not be told apart
            // in 'from'.
            if (s.name == "*") fail(entry, "the name '*' means any state and cannot name a state");
            if (c_.stateIndex(s.name) >= 0) fail(entry, "is defined twice");
            const std::string clip = text(j, "clip", entry);
            s.clip = c_.clipIndex(clip);
            if (s.clip < 0) fail(entry, "clip '" + clip + "' is not defined");
            s.speed = number(j, "speed", 1, entry);
            // A speed of 0 is allowed and holds the clip still. Playback only runs forward, so
            // negative speeds are refused.
            if (s.speed < 0) fail(entry, "'speed' must not be negative");
            c_.states_.push_back(std::move(s));
        }
    }

    void readTransitions(const json& list) {
        if (!list.is_array()) fail("", "'transitions' must be an array");
        for (const json& j : list) {
            if (!j.is_object()) fail("", "every transition must be an object");
            const std::string fromName = text(j, "from", "transition");
            // The error label grows as names become known, so a missing 'to' is still reported
            // with its 'from'.
            const std::string toName = text(j, "to", "transition from '" + fromName + "'");
            const std::string entry = "transition '" + fromName + "' -> '" + toName + "'";
            Transition t;
            if (fromName == "*") {
                t.from = kAnyState;
            } else {
                t.from = c_.stateIndex(fromName);
                if (t.from < 0) fail(entry, "state '" + fromName + "' is not defined");
            }
            t.to = c_.stateIndex(toName);
            if (t.to < 0) fail(entry, "state '" + toName + "' is not defined");
            // The presence of the key decides, not its value: an exit time of 0 is a real one,
            // reached at each start of a loop after the first.
            if (member(j, "exitTime")) {
                t.hasExitTime = true;
                t.exitTime = number(j, "exitTime", 0, entry);
                if (t.exitTime < 0) fail(entry, "'exitTime' must not be negative");
            }
            t.duration = number(j, "duration", 0, entry);
            if (t.duration < 0) fail(entry, "'duration' must not be negative");
            if (const json* conds = member(j, "conditions")) {
                if (!conds->is_array()) fail(entry, "'conditions' must be an array");
                for (const json& cj : *conds) t.conditions.push_back(readCondition(cj, entry));
            }
            // An empty condition list always holds, so without an exit time such a transition
            // would fire on the first test and its state would never play.
            if (t.conditions.empty() && !t.hasExitTime) fail(entry, "needs conditions or an exit time");
            // Taken before the push at the end, so it is the place this transition will have. The
            // lists store indices because transitions_ may move its elements as it grows. Within a
            // list, document order is the order of trying.
            const int index = static_cast<int>(c_.transitions_.size());
            if (t.from == kAnyState)
                c_.anyState_.push_back(index);
            else
                c_.states_[static_cast<size_t>(t.from)].transitions.push_back(index);
            c_.transitions_.push_back(std::move(t));
        }
    }

    // The kind of the parameter decides which 'op' and 'value' are legal, so the parameter is
    // resolved first. The condition keeps only the index and the value field its kind needs.
    Condition readCondition(const json& j, const std::string& entry) const {
        if (!j.is_object()) fail(entry, "every condition must be an object");
        const std::string name = text(j, "param", entry + ": condition");
        const std::string where = entry + ": condition on '" + name + "'";
        Condition c;
        c.parameter = c_.parameterIndex(name);
        if (c.parameter < 0) fail(where, "parameter '" + name + "' is not defined");
        const AnimatorParameterType type = c_.parameters_[static_cast<size_t>(c.parameter)].type;
        const json* op = member(j, "op");
        const json* value = member(j, "value");
        if (op && !op->is_string()) fail(where, "'op' must be a string");
        // A missing 'op' becomes an empty text, which the int and float cases refuse; the bool
        // case lets it stand for '=='.
        const std::string ops = op ? op->get<std::string>() : "";
        // Must run before value is dereferenced, as the pointer is null when the key is missing.
        auto needValue = [&] {
            if (!value) fail(where, "'value' is missing");
        };
        switch (type) {
            case AnimatorParameterType::Trigger:
                if (op || value) fail(where, "a trigger condition takes no 'op' or 'value'");
                c.op = ConditionOp::Trigger;
                break;
            case AnimatorParameterType::Bool:
                if (op && ops != "==") fail(where, "a bool condition compares with '==' only");
                needValue();
                if (!value->is_boolean()) fail(where, "'value' must be true or false");
                c.op = ConditionOp::Is;
                c.boolValue = value->get<bool>();
                break;
            case AnimatorParameterType::Int:
                if (ops == "==")
                    c.op = ConditionOp::Equals;
                else if (ops == ">")
                    c.op = ConditionOp::Greater;
                else if (ops == "<")
                    c.op = ConditionOp::Less;
                else
                    fail(where, "an int condition needs 'op' '==', '>' or '<'");
                needValue();
                if (!value->is_number_integer()) fail(where, "'value' must be a whole number");
                c.intValue = value->get<int>();
                break;
            case AnimatorParameterType::Float:
                // Floats have no '==': they are only compared with a limit, and a value equal to
                // it satisfies neither operator.
                if (ops == ">")
                    c.op = ConditionOp::Greater;
                else if (ops == "<")
                    c.op = ConditionOp::Less;
                else
                    fail(where, "a float condition needs 'op' '>' or '<'");
                needValue();
                if (!value->is_number()) fail(where, "'value' must be a number");
                c.floatValue = value->get<float>();
                break;
        }
        return c;
    }

    // Filled in place while reading, so the index lookups see what has been read so far; the
    // checks for double names rest on this.
    AnimatorController& c_;
    const std::string& source_;
};

std::shared_ptr<const AnimatorController> AnimatorController::parse(const nlohmann::json& doc,
                                                                    const std::string& source, std::string* error) {
    // Built as a mutable object here and handed out as const once it is complete.
    auto c = std::make_shared<AnimatorController>();
    c->source_ = source;
    try {
        Reader(*c, source).read(doc);
    } catch (const LoadError& e) {
        Log::error(e.what());
        if (error) *error = e.what();
        return nullptr;
    }
    // Per state, the transitions with an exit time it may take, in the order they are tried.
    c->exitTimed_.resize(c->states_.size());
    // With any-state transitions 0 (no exit time) and 2 (exit time) and the state's own 1 (exit
    // time), the list is 2, 1. An any-state transition leading into this very state is listed too;
    // the animator skips it when testing.
    for (size_t s = 0; s < c->states_.size(); ++s) {
        for (int i : c->anyState_)
            if (c->transitions_[static_cast<size_t>(i)].hasExitTime) c->exitTimed_[s].push_back(i);
        for (int i : c->states_[s].transitions)
            if (c->transitions_[static_cast<size_t>(i)].hasExitTime) c->exitTimed_[s].push_back(i);
    }
    if (error) error->clear();
    return c;
}

// Reads into a throwaway controller just for the verdict. Unlike parse() and withClips(), it does
// not log a failure, so the caller has to use error.
bool AnimatorController::checkClips(const nlohmann::json& doc, const std::string& source, std::string* error) {
    AnimatorController scratch;
    try {
        Reader(scratch, source).readClipsOf(doc);
    } catch (const LoadError& e) {
        if (error) *error = e.what();
        return false;
    }
    if (error) error->clear();
    return true;
}

std::shared_ptr<const AnimatorController> AnimatorController::withClips(const nlohmann::json& doc,
                                                                        const std::string& source,
                                                                        std::string* error) const {
    // The new clips are read in full before anything is copied, so a bad document yields null and
    // nothing else. This controller itself is not changed.
    AnimatorController own;
    try {
        Reader(own, source).readClipsOf(doc);
    } catch (const LoadError& e) {
        Log::error(e.what());
        if (error) *error = e.what();
        return nullptr;
    }
    // Parameters, states and transitions come along unchanged. Transitions refer to states and
    // parameters only, so they stay valid when clips move.
    auto c = std::make_shared<AnimatorController>(*this);
    c->source_ = source;
    for (AnimationClip& clip : own.clips_) {
        // A clip of a known name replaces the old one and a new name is added. No clip is ever
        // removed, so the names the states use remain available.
        const int at = c->clipIndex(clip.name);
        if (at >= 0)
            c->clips_[static_cast<size_t>(at)] = std::move(clip);
        else
            c->clips_.push_back(std::move(clip));
    }
    // Name order, as a document's clips are read; the states follow their clips by name.
    std::stable_sort(c->clips_.begin(), c->clips_.end(),
                     [](const AnimationClip& a, const AnimationClip& b) { return a.name < b.name; });
    // The copied index still counts in this object's clip order, so its name is read from clips_
    // here and looked up in the new list. Adding Attack to Idle, Run gives Attack, Idle, Run, and
    // a state on Run goes from 1 to 2.
    for (State& s : c->states_) s.clip = c->clipIndex(clips_[static_cast<size_t>(s.clip)].name);
    if (error) error->clear();
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::load(const std::string& path, std::string* error) {
    std::filesystem::path file(path);
    // Relative paths are taken from the content folder; absolute ones are used as given.
    if (file.is_relative()) file = std::filesystem::path(Application::contentPath()) / file;
    // Serves only failures to get the document; parse() logs and reports its own, so no problem is
    // logged twice.
    auto failWith = [&](const std::string& message) -> std::shared_ptr<const AnimatorController> {
        Log::error(message);
        if (error) *error = message;
        return nullptr;
    };
    std::shared_ptr<const json> doc;
    try {
        doc = Json::documentPlain(file.string());  // strict: repeats, depth, numbers out of range
    } catch (const DataError& e) {
        return failWith(e.what());
    }
    // The full path is passed as the source, so messages name the file actually read.
    return parse(*doc, file.string(), error);
}

// A linear search that gives the first match, or -1 for an unknown name. The result is an index
// into parameters_ and so also into an animator's values.
int AnimatorController::parameterIndex(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Transitions and the animator's playhead store this index. Reader relies on -1 both to accept a
// new state name and to refuse an unknown one.
int AnimatorController::stateIndex(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

// The index holds for this controller only, since withClips() sorts its copy anew; across
// controllers clips must be matched by name.
int AnimatorController::clipIndex(std::string_view name) const {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace plat
