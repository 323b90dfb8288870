#pragma once
// The persistent ads service: one rewarded video and one interstitial kept loaded through the
// ads facility, the interstitial shown when a screen asks, and the rewarded exchange behind
// every "watch a video" button:
//     AdsManager::Instance()->WatchVideoAds([](bool ok) { if (ok) grant(); else tellNotLoaded(); });
// The answer is true once, after the reward was earned (at once with the root's isTestAds);
// false once when no video loaded within the 5 s wait; never offline (the no-internet box
// shows), nor when the video was closed early or the player gave up on the wait overlay.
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

    // The facility; set before the service registers, or the local stand-in is used.
    std::shared_ptr<plat::mobile::AdService> ads;

    bool watchVideoSucc = false;
    int countLoadIntertitical = 0;
    plat::Ref<plat::GameObject> _loadingAds;
    plat::Ref<plat::ui::Button> btn_X_ads;

    void Init() override;

    // The ad-wait overlay and its close button (the dialog manager hands them over once).
    void setObjectLoading(plat::GameObject* adLoading, plat::ui::Button* btn_X_ad);
    void showIntertital();
    void WatchVideoAds(std::function<void(bool)> answer);
    bool isAvableVideo() const;

private:
    void RequestInterstitial();
    void CreateAndLoadRewardedAd();
    void StopLoadingAds();
    plat::Routine WaitLoadingAds();
    void showOverlay(bool on);
    void onRewarded(plat::mobile::AdEvent event, const std::string& detail);
    void onInterstitial(plat::mobile::AdEvent event, const std::string& detail);
    void afterEarned();
    void afterClosed();
    // Runs fn on this service one frame later (the facility's own call has returned by then).
    void nextFrame(void (AdsManager::*fn)());

    std::function<void(bool)> onComplete;
    plat::RoutineHandle _timerOutVideoReward;
    bool earnedPending_ = false;
};
