#pragma once
// A scriptable stand-in for the ads facility. Answers come on the main thread after a set
// number of frames: a load succeeds after loadFrames (or fails, when the device is offline at
// that moment or the script says the ad never fills); a shown ad opens on the next frame and
// ends watchFrames later with its events in the scripted order, both in the same frame.
#include <memory>
#include <string>

#include "platform/mobile/AdService.h"

namespace plat::mobile {

class LocalAds : public AdService {
public:
    enum class Ending {
        EarnedThenClosed,     // the player watched to the end
        ClosedThenEarned,     // the facility reports the close first
        ClosedWithoutReward,  // the player closed the video early
    };
    struct Script {
        int loadFrames = 30;
        bool rewardedFills = true;      // false: every rewarded load fails ("no fill")
        bool interstitialFills = true;  // false: every interstitial load fails
        int watchFrames = 60;
        Ending ending = Ending::EarnedThenClosed;
    };

    LocalAds();
    explicit LocalAds(Script script);
    ~LocalAds() override;

    // Changes apply to the loads and shows that start afterwards.
    Script& script();

    void loadRewarded(AdListener listener) override;
    bool isRewardedLoaded() const override;
    bool showRewarded() override;
    void loadInterstitial(AdListener listener) override;
    bool isInterstitialLoaded() const override;
    bool showInterstitial() override;

    // What happened so far, for tests and the headless run.
    int rewardedLoadsStarted() const;
    int rewardedShown() const;
    int interstitialLoadsStarted() const;
    int interstitialShown() const;

    // What the answers still to come share (they outlive nothing but the stand-in).
    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace plat::mobile
