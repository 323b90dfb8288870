#pragma once
// The mobile-ads facility as the game sees it: the consent switches, a start-up, and the ads
// it makes (platform/mobile/Ad.h).
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/mobile/Ad.h"

namespace plat::mobile {

// The consent switches handed to the mediation networks before the facility starts.
struct AdConsent {
    bool firstNetworkConsent = false;
    bool firstNetworkAgeRestricted = true;
    bool secondNetworkDataProtection = false;
    bool thirdNetworkConsent = false;
    bool iosPauseOnBackground = true;
};

enum class AdapterState { NotReady = 0, Ready = 1 };
using AdapterStatusMap = std::map<std::string, AdapterState>;

class AdService {
public:
    virtual ~AdService() = default;

    // Applies the consent switches; called before initialize, and again when the player
    // changes the consent.
    virtual void setConsent(const AdConsent& consent) = 0;
    // Starts the facility; done receives every adapter's state on the main thread.
    virtual void initialize(std::function<void(const AdapterStatusMap&)> done) = 0;
    virtual std::unique_ptr<Ad> createAd(Ad::Kind kind, const std::string& unitId) = 0;
};

}  // namespace plat::mobile
