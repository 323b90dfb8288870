#include "services/AdsManager.h"

#include "core/DataUtils.h"
#include "core/InternetDialog.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/mobile/LocalAds.h"
#include "platform/time/MainThread.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "services/HandleFireBase.h"

using plat::mobile::AdEvent;

namespace {
bool testAds() {
    RootManager* root = RootManager::Instance();
    return root && root->isTestAds;
}
}  // namespace

void AdsManager::Init() {
    countLoadIntertitical = 0;
    if (!ads) ads = std::make_shared<plat::mobile::LocalAds>();
    RequestInterstitial();
    CreateAndLoadRewardedAd();
}

void AdsManager::setObjectLoading(plat::GameObject* adLoading, plat::ui::Button* btn_X_ad) {
    _loadingAds = adLoading;
    btn_X_ads = btn_X_ad;
    if (!btn_X_ad) return;
    plat::Ref<AdsManager> self(this);
    btn_X_ad->onClick.connect([self] {
        AdsManager* manager = self.get();
        if (!manager) return;
        plat::GameObject* overlay = manager->_loadingAds.get();
        if (!overlay || !overlay->activeSelf()) return;
        manager->StopLoadingAds();
        overlay->setActive(false);
    });
}

void AdsManager::showIntertital() {
    if (testAds() || !Utils::IsConnectionNetwork() || DataUtils::isRemoveAds()) return;
    if (ads && ads->isInterstitialLoaded())
        ads->showInterstitial();
    else
        RequestInterstitial();
}

void AdsManager::WatchVideoAds(std::function<void(bool)> answer) {
    plat::Log::info("XEMVIDEO");
    onComplete = std::move(answer);
    if (testAds()) {
        auto callback = std::move(onComplete);
        onComplete = nullptr;
        if (callback) callback(true);
        return;
    }
    showOverlay(true);
    plat::Log::info("XEMVIDEO_01");
    if (!Utils::IsConnectionNetwork()) {
        showOverlay(false);
        if (InternetDialog* box = InternetDialog::Instance()) box->Show();
        onComplete = nullptr;
        return;
    }
    if (ads && ads->isRewardedLoaded()) {
        showOverlay(false);
        earnedPending_ = false;
        ads->showRewarded();
        plat::Log::info("SHOW VIDEO: 01 ", watchVideoSucc);
        return;
    }
    if (_timerOutVideoReward) stopRoutine(_timerOutVideoReward);
    _timerOutVideoReward = startRoutine(WaitLoadingAds());
    plat::Log::info("SHOW VIDEO: 02 ", watchVideoSucc);
}

bool AdsManager::isAvableVideo() const { return ads && ads->isRewardedLoaded(); }

plat::Routine AdsManager::WaitLoadingAds() {
    CreateAndLoadRewardedAd();
    watchVideoSucc = false;
    float budget = kVideoWait;
    while (true) {
        plat::Log::info("TIMER_RUN : ", budget);
        budget -= plat::Time::fixedDeltaTime();
        co_await plat::wait::nextFrame();
        if (ads && ads->isRewardedLoaded()) {
            watchVideoSucc = true;
            earnedPending_ = false;
            ads->showRewarded();
            showOverlay(false);
            plat::Log::info("STATE: 01 ");
            _timerOutVideoReward = {};
            co_return;
        }
        if (budget <= 0) break;
    }
    plat::Log::info("STATE: 03 ");
    showOverlay(false);
    watchVideoSucc = false;
    // The callback stays held: a later earned reward may still answer it.
    if (onComplete) {
        auto callback = onComplete;
        callback(false);
    }
    co_await plat::wait::nextFrame();
    _timerOutVideoReward = {};
}

void AdsManager::StopLoadingAds() {
    watchVideoSucc = false;
    if (_timerOutVideoReward) stopRoutine(_timerOutVideoReward);
    _timerOutVideoReward = {};
    plat::Log::info("STATE: 05 ", watchVideoSucc);
}

void AdsManager::showOverlay(bool on) {
    if (auto* overlay = _loadingAds.get()) overlay->setActive(on);
}

void AdsManager::RequestInterstitial() {
    if (!ads) return;
    plat::Ref<AdsManager> self(this);
    ads->loadInterstitial([self](AdEvent e, const std::string& detail) {
        if (AdsManager* m = self.get()) m->onInterstitial(e, detail);
    });
}

void AdsManager::CreateAndLoadRewardedAd() {
    if (!ads) return;
    plat::Ref<AdsManager> self(this);
    ads->loadRewarded([self](AdEvent e, const std::string& detail) {
        if (AdsManager* m = self.get()) m->onRewarded(e, detail);
    });
}

void AdsManager::nextFrame(void (AdsManager::*fn)()) {
    plat::Ref<AdsManager> self(this);
    plat::MainThread::postAfterFrames(1, [self, fn] {
        if (AdsManager* m = self.get()) (m->*fn)();
    });
}

void AdsManager::onInterstitial(AdEvent event, const std::string& detail) {
    switch (event) {
        case AdEvent::Loaded:
            plat::Log::info("HandleInterstitialLoaded event received");
            countLoadIntertitical = 0;
            break;
        case AdEvent::FailedToLoad:
            plat::Log::info("HandleInterstitialFailedToLoad event received with message: ", detail);
            // One retry; after two failures in a row only showIntertital asks again.
            if (++countLoadIntertitical <= 1) nextFrame(&AdsManager::RequestInterstitial);
            break;
        case AdEvent::Opening:
            plat::Log::info("HandleInterstitialOpened event received");
            if (HandleFireBase* analytics = HandleFireBase::Instance())
                analytics->LogEventWithString("INTERSTITIAL_ADS");
            break;
        case AdEvent::Closed:
            plat::Log::info("HandleInterstitialClosed event received");
            nextFrame(&AdsManager::RequestInterstitial);
            break;
        case AdEvent::Earned:
            break;
    }
}

void AdsManager::onRewarded(AdEvent event, const std::string& detail) {
    switch (event) {
        case AdEvent::Loaded:
            plat::Log::info("HandleRewardedAdLoaded event received");
            break;
        case AdEvent::FailedToLoad:
            plat::Log::info("HandleRewardedAdFailedToLoad event received with message: ", detail);
            break;
        case AdEvent::Opening:
            plat::Log::info("HandleRewardedAdOpening event received");
            showOverlay(false);
            break;
        case AdEvent::Earned:
            earnedPending_ = true;
            nextFrame(&AdsManager::afterEarned);
            break;
        case AdEvent::Closed:
            plat::Log::info("HandleRewardedAdClosed event received");
            showOverlay(false);
            nextFrame(&AdsManager::afterClosed);
            break;
    }
}

void AdsManager::afterEarned() {
    earnedPending_ = false;
    auto callback = std::move(onComplete);
    onComplete = nullptr;
    if (callback) callback(true);
    showOverlay(false);
    StopLoadingAds();
    watchVideoSucc = true;
    CreateAndLoadRewardedAd();
}

void AdsManager::afterClosed() {
    CreateAndLoadRewardedAd();
    // A close reported before the reward keeps the caller's answer for the reward.
    if (onComplete && !watchVideoSucc && !earnedPending_) onComplete = nullptr;
    watchVideoSucc = false;
    if (_timerOutVideoReward) stopRoutine(_timerOutVideoReward);
    _timerOutVideoReward = {};
}
