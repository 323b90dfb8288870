#pragma once
// The remote-configuration facility as the game sees it: defaults, a fetch, the activation of
// the fetched values, and reads of the active values (a key without one reads its default).
// Every answer reaches its callback on the main thread, in a later frame.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace plat::mobile {

enum class FetchStatus { NoFetchYet, Pending, Success, Failure };

// One value as text; integers and switches read from it.
struct RemoteValue {
    std::string text;
    static RemoteValue of(int64_t v) { return {std::to_string(v)}; }
    static RemoteValue of(bool v) { return {v ? "true" : "false"}; }
    // The integer reading: a decimal integer, true 1, false 0; none for anything else.
    bool asInt(int64_t& out) const;
    bool operator==(const RemoteValue&) const = default;
};

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    virtual void setDefaults(std::map<std::string, RemoteValue> defaults) = 0;
    // Fetches the values anew, whatever was fetched before; done(status) follows.
    virtual void fetch(std::function<void(FetchStatus)> done) = 0;
    virtual FetchStatus lastFetchStatus() const = 0;
    // Makes the last fetched values the active ones; done(activated) follows.
    virtual void activate(std::function<void(bool)> done) = 0;
    // The active value's integer reading, else the default's, else 0.
    virtual int64_t getInt(std::string_view key) const = 0;
    virtual std::string getString(std::string_view key) const = 0;
};

}  // namespace plat::mobile
