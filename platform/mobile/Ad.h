#pragma once
// One ad of the mobile-ads facility (interstitial or rewarded), made for a unit id, loaded
// with a request and then shown. Its events are queued from whatever thread the facility
// answers on and pumped to the ad's listener on the main thread, never inside the call that
// caused them; an unhooked ad's queued and later events go nowhere.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plat::mobile {

enum class AdEvent { Loaded, FailedToLoad, Opening, FailedToShow, Earned, Closed, Impression, Paid };

// What a paid impression earned.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
    int precision = 0;
};

struct AdEventInfo {
    AdEvent event = AdEvent::Loaded;
    std::string message;  // why, for the two failures
    AdValue value;        // for Paid
};

using AdListener = std::function<void(const AdEventInfo& info)>;

// What one load asks for: keywords and extra key-value pairs.
struct AdRequest {
    std::vector<std::string> keywords;
    std::vector<std::pair<std::string, std::string>> extras;
};

class Ad {
public:
    enum class Kind { Interstitial, Rewarded };

    virtual ~Ad();
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    Kind kind() const { return kind_; }
    const std::string& unitId() const { return unitId_; }

    // Main thread. The listener replaces any earlier one; unhook drops the events still queued.
    void hook(AdListener listener);
    void unhook();

    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    // Shows the loaded ad (Opening and its ending events follow); FailedToShow when none is.
    virtual void show() = 0;
    // Releases what the facility holds for the ad; it never loads or shows again.
    virtual void destroy() = 0;

protected:
    Ad(Kind kind, std::string unitId);
    // Any thread: queues the event for the listener hooked now.
    void raise(AdEventInfo info);

private:
    struct Hook;
    Kind kind_;
    std::string unitId_;
    std::shared_ptr<Hook> hook_;
};

}  // namespace plat::mobile
