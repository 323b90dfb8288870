/*
 * Keeps three maps of values: fetch() loads the file into fetched, activate() copies fetched to
 * active, and defaults stands behind them. Both steps do their work in a callback posted some
 * frames later that holds the State weakly, so reads go on seeing the old active values until an
 * activation has run. Reads look in active first and then in defaults, but getInt() and
 * getString() differ in when they fall through.
 */
#include "platform/mobile/RemoteConfigFile.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/data/Json.h"
#include "platform/store/DataFile.h"
#include "platform/time/MainThread.h"

namespace plat::mobile {

// The whole text must be consumed: "42" and "-7" pass, while "5.0", "+5", " 5" and a number beyond
// int64_t give false. On failure out is left alone.
bool RemoteValue::asInt(int64_t& out) const {
    if (text == "true") {
        out = 1;
        return true;
    }
    if (text == "false") {
        out = 0;
        return true;
    }
    int64_t v = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, v);
    if (ec != std::errc() || ptr != end || text.empty()) return false;
    out = v;
    return true;
}

struct RemoteConfigFile::State {
    std::string path;
    Script script;
    std::map<std::string, RemoteValue> defaults;
    std::map<std::string, RemoteValue> fetched;
    std::map<std::string, RemoteValue> active;
    FetchStatus status = FetchStatus::NoFetchYet;
    uint64_t fetchGeneration = 0;
};

bool RemoteConfigFile::parseValues(std::string_view text, std::map<std::string, RemoteValue>& values,
                                   std::string* error) {
    values.clear();
    std::string why;
    const std::optional<ordered_json> doc = Json::tryParse(text, &why);  // strict: repeats, depth, range
    if (!doc || !doc->is_object()) {
        // why has content only when parsing itself failed; a text such as [1] parses but is no
        // object, so there is no parser reason to quote.
        if (error) *error = doc ? "it is not a JSON object" : "it is not a JSON object (" + why + ")";
        return false;
    }
    for (auto it = doc->begin(); it != doc->end(); ++it) {
        const ordered_json& v = it.value();
        // Each value ends up as text: true gives "true" and 5 gives "5". What is neither bool,
        // integer nor string keeps its JSON spelling, so 1.5 gives "1.5", which asInt() then
        // rejects.
        if (v.is_boolean())
            values[it.key()] = RemoteValue::of(v.get<bool>());
        else if (v.is_number_integer())
            values[it.key()] = RemoteValue::of(v.get<int64_t>());
        else if (v.is_string())
            values[it.key()] = {v.get<std::string>()};
        else
            values[it.key()] = {v.dump()};
    }
    return true;
}

namespace {

// Reads the file: true with the values, or false when it is there but unusable (no plain file,
// too large, not a JSON object).
bool readValues(const std::string& path, std::map<std::string, RemoteValue>& values) {
    values.clear();
    std::string text, why;
    switch (DataFile::read(path, text, RemoteConfigFile::kMaxBytes, &why)) {
        case DataFile::Result::Ok:
            break;
        // Success with an empty map replaces fetched, so the next activation also drops values
        // that an earlier file had made active.
        case DataFile::Result::Missing:
            return true;  // no remote values at all
        default:
            Log::warning("remote config: ", why, "; the fetch fails");
            return false;
    }
    if (!RemoteConfigFile::parseValues(text, values, &why)) {
        Log::warning("remote config: '", path, "' ", why, "; the fetch fails");
        return false;
    }
    return true;
}

// These maps have no lookup by string_view, hence the std::string copy. The result points into the
// State's maps and is good only until they are changed.
const RemoteValue* lookup(const RemoteConfigFile::State& s, std::string_view key) {
    const std::string k(key);
    if (auto it = s.active.find(k); it != s.active.end()) return &it->second;
    if (auto it = s.defaults.find(k); it != s.defaults.end()) return &it->second;
    return nullptr;
}

}  // namespace

RemoteConfigFile::RemoteConfigFile() : RemoteConfigFile(Application::dataPath() + "/" + kFileName) {}

RemoteConfigFile::RemoteConfigFile(std::string path) : state_(std::make_shared<State>()) {
    state_->path = std::move(path);
}

RemoteConfigFile::~RemoteConfigFile() = default;

RemoteConfigFile::Script& RemoteConfigFile::script() { return state_->script; }

void RemoteConfigFile::setDefaults(std::map<std::string, RemoteValue> defaults) {
    state_->defaults = std::move(defaults);
}

void RemoteConfigFile::fetch(std::function<void(FetchStatus)> done) {
    State& s = *state_;
    // From here until the answer comes, an activation that runs finds no Success and changes
    // nothing, even if an earlier fetch had succeeded.
    s.status = FetchStatus::Pending;
    const uint64_t generation = ++s.fetchGeneration;
    std::weak_ptr<State> weak = state_;
    MainThread::postAfterFrames(s.script.fetchFrames, [weak, generation, done = std::move(done)] {
        auto state = weak.lock();
        // Only the newest fetch reports: after two calls in a row, the first callback holds 1,
        // finds 2 and returns without reading the file or calling its done.
        if (!state || state->fetchGeneration != generation) return;
        std::map<std::string, RemoteValue> values;
        // fetchFails is read when the answer comes, so a script can still change it during the
        // wait. Reading into a local map leaves fetched as it was on failure.
        const bool ok = !state->script.fetchFails && readValues(state->path, values);
        if (ok) state->fetched = std::move(values);
        // Set before done runs, so that lastFetchStatus() agrees with the argument inside the
        // callback.
        state->status = ok ? FetchStatus::Success : FetchStatus::Failure;
        if (done) done(state->status);
    });
}

FetchStatus RemoteConfigFile::lastFetchStatus() const { return state_->status; }

void RemoteConfigFile::activate(std::function<void(bool)> done) {
    std::weak_ptr<State> weak = state_;
    MainThread::postAfterFrames(state_->script.activateFrames, [weak, done = std::move(done)] {
        auto state = weak.lock();
        if (!state) return;
        // Compared before active is overwritten. Activating the same values twice reports true at
        // most the first time, because the second run finds both maps equal.
        const bool changed = state->status == FetchStatus::Success && state->active != state->fetched;
        if (state->status == FetchStatus::Success) state->active = state->fetched;
        if (done) done(changed);
    });
}

// An active value that is no integer falls through to the default: with active "abc" and default
// "5" this returns 5, while getString() returns "abc".
int64_t RemoteConfigFile::getInt(std::string_view key) const {
    const State& s = *state_;
    int64_t v = 0;
    if (auto it = s.active.find(std::string(key)); it != s.active.end() && it->second.asInt(v)) return v;
    if (auto it = s.defaults.find(std::string(key)); it != s.defaults.end() && it->second.asInt(v)) return v;
    return 0;
}

std::string RemoteConfigFile::getString(std::string_view key) const {
    const RemoteValue* v = lookup(*state_, key);
    return v ? v->text : std::string();
}

}  // namespace plat::mobile
