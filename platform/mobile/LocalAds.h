#pragma once
// A scriptable stand-in for the mobile-ads facility. A load answers loadFrames later (loaded,
// or failed when the device is offline at that moment or the script says that kind never
// fills). A shown ad is a full-screen placeholder over everything (object "AdPlaceholder",
// with its close button "AdPlaceholder/btn_close"): it opens on the next frame, with its
// impression and paid events, and ends watchFrames later with the scripted events; the close
// button ends it before that without a reward. Every event reaches the ad's listener on the
// main thread one frame after it is raised.
#include <memory>
#include <string>
#include <vector>

#include "platform/mobile/AdService.h"

namespace plat::mobile {

class LocalAds : public AdService {
public:
    enum class Ending {
        EarnedThenClosed,     // watched to the end
        ClosedThenEarned,     // the facility reports the close first
        ClosedWithoutReward,  // closed early
        FailsToShow,          // the ad cannot be shown after all
    };
    struct Script {
        int loadFrames = 30;
        bool rewardedFills = true;      // false: every rewarded load fails ("no fill")
        bool interstitialFills = true;  // false: every interstitial load fails
        int watchFrames = 60;
        Ending ending = Ending::EarnedThenClosed;
        AdValue paid{1500, "USD", 1};  // what each shown ad reports as paid
    };

    LocalAds();
    explicit LocalAds(Script script);
    ~LocalAds() override;

    // Changes apply to the loads and shows that start afterwards.
    Script& script();

    void setConsent(const AdConsent& consent) override;
    void initialize(std::function<void(const AdapterStatusMap&)> done) override;
    std::unique_ptr<Ad> createAd(Ad::Kind kind, const std::string& unitId) override;

    // What happened so far, for tests and the headless run.
    const AdConsent& consent() const;
    bool initialized() const;
    int rewardedLoadsStarted() const;
    int rewardedShown() const;
    int interstitialLoadsStarted() const;
    int interstitialShown() const;
    int interstitialsDestroyed() const;
    int adsMade(Ad::Kind kind) const;
    // The unit id and request of the latest load of a kind.
    const std::string& lastUnitId(Ad::Kind kind) const;
    const AdRequest& lastRequest(Ad::Kind kind) const;

    // What the stand-in and its ads share.
    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace plat::mobile
