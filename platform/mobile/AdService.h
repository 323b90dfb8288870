#pragma once
// The ads facility as the game sees it: one rewarded video and one interstitial, each loaded
// and then shown. Every event reaches its listener on the main thread, never inside the call
// that caused it.
#include <functional>
#include <string>

namespace plat::mobile {

enum class AdEvent { Loaded, FailedToLoad, Opening, Earned, Closed };

// The event and, for a failure, why.
using AdListener = std::function<void(AdEvent event, const std::string& detail)>;

class AdService {
public:
    virtual ~AdService() = default;

    // Starts loading a new rewarded video in place of the one held; its events go to listener.
    virtual void loadRewarded(AdListener listener) = 0;
    virtual bool isRewardedLoaded() const = 0;
    // Shows the loaded video (Opening, then its ending events); false when none is loaded.
    virtual bool showRewarded() = 0;

    virtual void loadInterstitial(AdListener listener) = 0;
    virtual bool isInterstitialLoaded() const = 0;
    // Shows the loaded interstitial (Opening, then Closed); false when none is loaded.
    virtual bool showInterstitial() = 0;
};

}  // namespace plat::mobile
