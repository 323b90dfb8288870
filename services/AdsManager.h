#pragma once
// The persistent ads service: one rewarded video and one interstitial kept loaded through the
// ads facility, the interstitial shown when a screen asks, and the rewarded exchange behind
// every "watch a video" button:
//     AdsManager::Instance()->WatchVideoAds([](bool ok) { if (ok) grant(); else tellNotLoaded(); });
// The answer is true once, after the reward was earned (at once with the root's isTestAds);
// false once when no video loaded within the 5 s wait; never offline (the no-internet box
// shows), nor when the video was closed early or the player gave up on the wait overlay.
// Facility events are acted on one frame after they arrive, on the main thread.
#include <functional>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "platform/core/Ref.h"
#include "platform/mobile/AdService.h"
#include "platform/time/Routine.h"

namespace plat::ui {
class Button;
}

class AdsManager : public Singleton<AdsManager> {
public:
    static constexpr float kVideoWait = 5.f;  // seconds of physics steps
    static constexpr const char* kUnitsFile = "ads.json";
    // The player's consent to personalised ads (plain bool, default: not given).
    static constexpr const char* kConsentKey = "KEY_GRAVENDOR_ADS_CONSENT";

    // Application and unit ids per phone system; empty ones are read from data/ads.json at
    // start-up. The application ids are read by nothing.
    std::string appID_Android;
    std::string instertitial_Android;
    std::string reward_Android;
    std::string appID_IOS;
    std::string instertitial_IOS;
    std::string reward_IOS;

    // The facility; set before the service registers, or the local stand-in is used.
    std::shared_ptr<plat::mobile::AdService> ads;
    std::unique_ptr<plat::mobile::Ad> interstitial;
    std::unique_ptr<plat::mobile::Ad> rewardedAd;

    int countLoadIntertitical = 0;
    bool watchVideoSucc = false;
    plat::Ref<plat::GameObject> _loadingAds;
    plat::Ref<plat::ui::Button> btn_X_ads;

    struct Units {
        std::string appID_Android, instertitial_Android, reward_Android, appID_IOS, instertitial_IOS, reward_IOS;
    };
    // The ids of data/ads.json; every unit id must be named (the application ids may be left
    // out). Throws naming the file and the member.
    static Units ReadUnits();

    void Init() override;

    // The ad-wait overlay and its close button (the dialog manager hands them over once).
    void setObjectLoading(plat::GameObject* adLoading, plat::ui::Button* btn_X_ad);
    void WatchVideoAds(std::function<void(bool)> answer);
    void showIntertital();
    bool isAvableVideo() const;

    // The stored consent, and a change of it (stored, then handed to the facility).
    static bool ConsentGiven();
    void SetConsent(bool given);

    void RequestInterstitial();
    void CreateAndLoadRewardedAd();
    plat::mobile::AdRequest CreateAdRequest() const;
    void StopLoadingAds();

private:
    plat::Routine WaitLoadingAds();
    void showOverlay(bool on);
    std::string unitId(const std::string& android, const std::string& ios) const;
    void readUnits();
    void onInterstitial(const plat::mobile::AdEventInfo& info);
    void onRewarded(const plat::mobile::AdEventInfo& info);
    void ReloadInstertal();
    void DelayLoading();
    void HandleClose();
    void reportPaid(const char* adName, const plat::mobile::AdValue& value);
    // Runs fn on this service one frame later (the facility's own call has returned by then).
    void nextFrame(void (AdsManager::*fn)());

    std::function<void(bool)> onComplete;
    plat::RoutineHandle _timerOutVideoReward;
    // Set when the facility reports the reward, so a close handled first keeps the answer.
    bool earnedLatched_ = false;
};
