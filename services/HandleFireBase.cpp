/*
 * Passes the game's events to analytics, copies remote switches into DataUtils and reports ad
 * revenue to two attribution services. Init fills in the services that were not set, and onStart
 * begins a chain of callbacks: dependency check, defaults, fetch, activation, then copySwitches. A
 * failed check or fetch ends the chain, and DataUtils keeps the values it had. The revenue senders
 * stand apart from that chain and are called once per paid ad event.
 */
#include "services/HandleFireBase.h"

#include <limits>
#include <map>
#include <string>

#include "core/DataUtils.h"
#include "platform/app/Log.h"
#include "platform/mobile/AnalyticsFile.h"
#include "platform/mobile/AttributionFile.h"
#include "platform/mobile/RemoteConfigFile.h"

namespace {
// Revenue in micros to units of the currency.
double fromMicros(int64_t micros) { return static_cast<double>(micros) / 1e6; }
}  // namespace

void HandleFireBase::Init() {
    if (!sink) sink = std::make_shared<plat::mobile::AnalyticsFile>();
    if (!remoteConfig) remoteConfig = std::make_shared<plat::mobile::RemoteConfigFile>();
    if (!firstAttribution)
        firstAttribution = std::make_shared<plat::mobile::AttributionFile>(
            plat::mobile::AttributionFile::inDataFolder(kFirstAttributionFile));
    if (!secondAttribution)
        secondAttribution = std::make_shared<plat::mobile::AttributionFile>(
            plat::mobile::AttributionFile::inDataFolder(kSecondAttributionFile));
}

void HandleFireBase::onStart() {
    // An instance that is not the registered one stops here, so the start-up chain is not run for
    // a duplicate.
    if (!isRegisteredInstance() || !sink) return;
    plat::Ref<HandleFireBase> self(this);
    sink->checkAndFixDependencies([self](plat::mobile::DependencyStatus status) {
        HandleFireBase* service = self.get();
        if (!service) return;
        service->dependencyStatus = status;
        plat::Log::info("analytics: dependency status ", plat::mobile::dependencyStatusName(status));
        if (status != plat::mobile::DependencyStatus::Available) {
            plat::Log::error("analytics: could not resolve all dependencies: ",
                             plat::mobile::dependencyStatusName(status));
            return;
        }
        service->sink->setAnalyticsCollectionEnabled(true);
        service->sink->setUserProperty("sign_up_method", "Google");
        // Started only after the check has answered Available; on another status the remote
        // switches are not fetched.
        service->initRemoteConfig();
    });
}

void HandleFireBase::LogEventWithString(std::string_view name) {
    plat::Log::info("EVENT: ", name);
    if (sink) sink->logEvent(name);
}

void HandleFireBase::initRemoteConfig() {
    if (!remoteConfig) return;
    using plat::mobile::RemoteValue;
    // The story default is the value the game already uses, so falling back to it changes nothing,
    // while the two other switches default to off.
    std::map<std::string, RemoteValue> defaults{
        {KEY_UNLOCKADS_STORY, RemoteValue::of(static_cast<int64_t>(DataUtils::UNLOCKADS_STORY.get()))},
        {KEY_UNLOCKADS_WIN_STORY, RemoteValue::of(false)},
        {KEY_SHOW_ADS_QUENTAR, RemoteValue::of(false)},
    };
    remoteConfig->setDefaults(std::move(defaults));
    FetchDataAsync();
}

void HandleFireBase::FetchDataAsync() {
    if (!remoteConfig) return;
    plat::Log::info("Fetching data...");
    plat::Ref<HandleFireBase> self(this);
    remoteConfig->fetch([self](plat::mobile::FetchStatus status) {
        if (HandleFireBase* service = self.get()) service->FetchComplete(status);
    });
}

void HandleFireBase::FetchComplete(plat::mobile::FetchStatus status) {
    // Both the status handed in and the one the service itself reports must be Success before the
    // values are activated.
    if (!remoteConfig || status != plat::mobile::FetchStatus::Success ||
        remoteConfig->lastFetchStatus() != plat::mobile::FetchStatus::Success) {
        plat::Log::info("remote config: the fetch did not succeed; the ad switches keep their values");
        return;
    }
    // The fetched values are read once they are the active ones.
    plat::Ref<HandleFireBase> self(this);
    // The callback's bool is ignored: the switches are copied whether it is true or false.
    remoteConfig->activate([self](bool) {
        if (HandleFireBase* service = self.get()) service->copySwitches();
    });
}

// The test for -1 must come before the one for negatives, which would turn it into 0. So -1 stays
// -1, -7 becomes 0, 3 stays 3 and 3000000000 becomes 2147483647. After these tests the value fits
// an int, so the cast loses nothing.
int HandleFireBase::storyAdInterval(int64_t remote) {
    if (remote == -1) return -1;
    if (remote < 0) return 0;
    if (remote > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(remote);
}

void HandleFireBase::copySwitches() {
    const int64_t story = remoteConfig->getInt(KEY_UNLOCKADS_STORY);
    const int64_t winStory = remoteConfig->getInt(KEY_UNLOCKADS_WIN_STORY);
    const int64_t fightAds = remoteConfig->getInt(KEY_SHOW_ADS_QUENTAR);
    // A difference means the value was adjusted, so the log names both: a remote -7 is reported as
    // read as 0.
    if (storyAdInterval(story) != story)
        plat::Log::warning("remote config: ", KEY_UNLOCKADS_STORY, " = ", story, " is read as ",
                           storyAdInterval(story));
    DataUtils::UNLOCKADS_STORY = storyAdInterval(story);
    // Only exactly 1 turns these two switches on; 0, 2 or a negative number leaves them off.
    DataUtils::UNLOCKADS_WIN_STORY = winStory == 1;
    DataUtils::SHOW_ADS_QUENTAR = fightAds == 1;
    plat::Log::info("UNLOCK :  ", winStory, "  === : ", fightAds,
                    "    UNLOCKADS_STORY: ", DataUtils::UNLOCKADS_STORY.get());
}

// The ad name is not part of the report. Without an attribution service the amounts are still
// logged, but nothing is sent.
void HandleFireBase::sendRevAppFlyers(std::string_view /*adName*/, int64_t valueMicros, std::string_view currencyCode) {
    const double revenue = fromMicros(valueMicros);
    plat::Log::info("ad revenue (micros): ", valueMicros);
    plat::Log::info("ad revenue: ", revenue);
    if (!firstAttribution) return;
    plat::mobile::AdRevenue report;
    report.source = "Admod";
    report.mediationNetwork = "mobile_ads";
    report.revenue = revenue;
    // The view is copied into a string of the report's own, so the report does not depend on the
    // caller's buffer.
    report.currency = std::string(currencyCode);
    report.withParameters = true;
    firstAttribution->reportAdRevenue(report);
}

// Sends the same amount to the second service under another source name, leaving mediationNetwork
// and withParameters at their defaults.
void HandleFireBase::sendRevAdjust(std::string_view /*adName*/, int64_t valueMicros, std::string_view currencyCode) {
    const double revenue = fromMicros(valueMicros);
    plat::Log::info("ad revenue (micros): ", valueMicros);
    plat::Log::info("ad revenue: ", revenue);
    if (!secondAttribution) return;
    plat::mobile::AdRevenue report;
    report.source = "admob_sdk";
    report.revenue = revenue;
    report.currency = std::string(currencyCode);
    secondAttribution->reportAdRevenue(report);
}
