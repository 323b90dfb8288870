/*
 * Loads, shows and reloads one interstitial and one rewarded ad, and turns a rewarded video into
 * at most one answer to the caller. Init reads the unit ids, hands over the consent and requests
 * both ads. WatchVideoAds stores the callback in onComplete, then shows a loaded ad at once or
 * starts WaitLoadingAds. The ad's events reach onRewarded, which queues DelayLoading for a reward
 * and HandleClose for a close. These two, the wait routine and the overlay's close button share
 * onComplete, and the one that settles the request empties it.
 */
#include "services/AdsManager.h"

#include <utility>

#include "core/DataUtils.h"
#include "core/InternetDialog.h"
#include "core/RootManager.h"
#include "core/TableReader.h"
#include "core/Utils.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/mobile/LocalAds.h"
#include "platform/time/MainThread.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "services/HandleFireBase.h"

using plat::mobile::Ad;
using plat::mobile::AdEvent;
using plat::mobile::AdEventInfo;

namespace {
// The game runs on neither phone system here; the Android ids are the ones used.
constexpr bool kRunsOnIPhone = false;

bool testAds() {
    RootManager* root = RootManager::Instance();
    return root && root->isTestAds;
}

// For "  ab \n" first is 2 and last is 3, so two characters are taken, "ab". Text made only of
// blanks returns early, because there is no last character to count to.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Three switches follow the player's answer; the age restriction and iosPauseOnBackground are on
// either way.
plat::mobile::AdConsent consentSwitches(bool given) {
    plat::mobile::AdConsent c;
    c.firstNetworkConsent = given;
    c.firstNetworkAgeRestricted = true;
    c.secondNetworkDataProtection = given;
    c.thirdNetworkConsent = given;
    c.iosPauseOnBackground = true;
    return c;
}
}  // namespace

void AdsManager::Init() {
    countLoadIntertitical = 0;
    // The ids must be in place before the two requests below, which pass them to createAd, and the
    // consent is handed over before the facility starts and before an ad is asked for.
    readUnits();
    if (!ads) ads = std::make_shared<plat::mobile::LocalAds>();
    ads->setConsent(consentSwitches(ConsentGiven()));
    ads->initialize([](const plat::mobile::AdapterStatusMap& adapters) {
        for (const auto& [name, state] : adapters) {
            if (state == plat::mobile::AdapterState::NotReady)
                plat::Log::info("Adapter: ", name, " not ready.");
            else if (state == plat::mobile::AdapterState::Ready)
                plat::Log::info("Adapter: ", name, " is initialized.");
        }
    });
    RequestInterstitial();
    CreateAndLoadRewardedAd();
}

AdsManager::Units AdsManager::ReadUnits() {
    TableReader table(plat::Application::contentPath() + "/" + kUnitsFile);
    TableReader::Entry top = table.top();
    // A unit id left out would leave the game without that kind of ad, silently.
    auto unit = [&top](const char* member) {
        // The id is tested in trimmed form but returned as written; unitId trims the Android one
        // when an ad is created.
        std::string id = top.text(member);
        if (trimmed(id).empty()) top.fail(member, "a unit id is needed, found empty text");
        return id;
    };
    Units u;
    u.appID_Android = top.text("appID_Android", "");
    u.instertitial_Android = unit("instertitial_Android");
    u.reward_Android = unit("reward_Android");
    u.appID_IOS = top.text("appID_IOS", "");
    u.instertitial_IOS = unit("instertitial_IOS");
    u.reward_IOS = unit("reward_IOS");
    top.finish();
    return u;
}

void AdsManager::readUnits() {
    // A single id set beforehand, even an application id, keeps the file from being read at all,
    // so code that sets ids itself must set each one it needs.
    const bool anySet = !appID_Android.empty() || !instertitial_Android.empty() || !reward_Android.empty() ||
                        !appID_IOS.empty() || !instertitial_IOS.empty() || !reward_IOS.empty();
    if (anySet) return;
    Units u = ReadUnits();
    appID_Android = std::move(u.appID_Android);
    instertitial_Android = std::move(u.instertitial_Android);
    reward_Android = std::move(u.reward_Android);
    appID_IOS = std::move(u.appID_IOS);
    instertitial_IOS = std::move(u.instertitial_IOS);
    reward_IOS = std::move(u.reward_IOS);
}

bool AdsManager::ConsentGiven() { return Utils::GetBool(kConsentKey, false); }

// Without a facility the choice is still stored, and Init reads it from there later.
void AdsManager::SetConsent(bool given) {
    Utils::SetBool(kConsentKey, given);
    if (ads) ads->setConsent(consentSwitches(given));
}

std::string AdsManager::unitId(const std::string& android, const std::string& ios) const {
    return kRunsOnIPhone ? ios : trimmed(android);
}

void AdsManager::setObjectLoading(plat::GameObject* adLoading, plat::ui::Button* btn_X_ad) {
    _loadingAds = adLoading;
    btn_X_ads = btn_X_ad;
    if (!btn_X_ad) return;
    // The handler keeps a Ref and tests it for null on each click, rather than relying on a
    // captured this.
    plat::Ref<AdsManager> self(this);
    btn_X_ad->onClick.connect([self] {
        AdsManager* manager = self.get();
        if (!manager) return;
        plat::GameObject* overlay = manager->_loadingAds.get();
        if (!overlay || !overlay->activeSelf()) return;
        // The wait is stopped before the answer is dropped, so it cannot go on to show a video the
        // player no longer wants.
        manager->StopLoadingAds();
        // The player gave up: this request is never answered.
        manager->onComplete = nullptr;
        overlay->setActive(false);
    });
}

void AdsManager::showIntertital() {
    if (testAds() || !Utils::IsConnectionNetwork() || DataUtils::isRemoveAds()) return;
    if (interstitial && interstitial->isLoaded())
        interstitial->show();
    else
        RequestInterstitial();
}

void AdsManager::WatchVideoAds(std::function<void(bool)> answer) {
    plat::Log::info("XEMVIDEO");
    // A request made while another is pending replaces its answer, and the earlier callback is
    // then not called.
    onComplete = std::move(answer);
    if (testAds()) {
        auto callback = std::move(onComplete);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly. Doing
        // so before the call lets the callback store a new request that is not wiped afterwards.
        onComplete = nullptr;
        if (callback) callback(true);
        return;
    }
    showOverlay(true);
    plat::Log::info("XEMVIDEO_01");
    if (!Utils::IsConnectionNetwork()) {
        showOverlay(false);
        if (InternetDialog* box = InternetDialog::Instance()) box->Show();
        // The callback is dropped without being called, so callers must not count on an answer to
        // restore their own state.
        onComplete = nullptr;
        return;
    }
    if (rewardedAd && rewardedAd->isLoaded()) {
        showOverlay(false);
        // A reward latched for an earlier video must not make HandleClose keep the answer of this
        // one.
        earnedLatched_ = false;
        rewardedAd->show();
        plat::Log::info("SHOW VIDEO: 01 ", watchVideoSucc);
        return;
    }
    // Only one wait may run, otherwise two routines would race to show the ad and to settle the
    // same onComplete.
    if (_timerOutVideoReward) stopRoutine(_timerOutVideoReward);
    _timerOutVideoReward = startRoutine(WaitLoadingAds());
    plat::Log::info("SHOW VIDEO: 02 ", watchVideoSucc);
}

bool AdsManager::isAvableVideo() const { return rewardedAd && rewardedAd->isLoaded(); }

// Asks for a fresh ad, then checks once a frame whether it has loaded. The budget drops by one
// fixed step per frame whatever the frame really took: with a step of 0.02 s, 5 s means 250
// frames. If the ad loads in time it is shown and onComplete stays stored for the ad's events; if
// not, the callback gets false.
plat::Routine AdsManager::WaitLoadingAds() {
    CreateAndLoadRewardedAd();
    watchVideoSucc = false;
    float budget = kVideoWait;
    while (true) {
        plat::Log::info("TIMER_RUN : ", budget);
        budget -= plat::Time::fixedDeltaTime();
        co_await plat::wait::nextFrame();
        if (rewardedAd && rewardedAd->isLoaded()) {
            watchVideoSucc = true;
            earnedLatched_ = false;
            rewardedAd->show();
            showOverlay(false);
            plat::Log::info("STATE: 01 ");
            // The routine ends here, so its handle is cleared to keep later code from stopping a
            // finished routine.
            _timerOutVideoReward = {};
            co_return;
        }
        // Spent when less than half a step is left: float steps never sum to exactly 5 s.
        if (budget < plat::Time::fixedDeltaTime() * 0.5f) break;
    }
    plat::Log::info("STATE: 03 ");
    showOverlay(false);
    watchVideoSucc = false;
    // The answer is given once: a later event of this request answers nothing.
    if (auto callback = std::move(onComplete)) {
        onComplete = nullptr;
        callback(false);
    }
    co_await plat::wait::nextFrame();
    _timerOutVideoReward = {};
}

// Ends the wait only; the overlay and the stored answer are left to the caller, as the close
// button's handler shows.
void AdsManager::StopLoadingAds() {
    watchVideoSucc = false;
    if (_timerOutVideoReward) stopRoutine(_timerOutVideoReward);
    _timerOutVideoReward = {};
    plat::Log::info("STATE: 05 ", watchVideoSucc);
}

void AdsManager::showOverlay(bool on) {
    if (auto* overlay = _loadingAds.get()) overlay->setActive(on);
}

plat::mobile::AdRequest AdsManager::CreateAdRequest() const {
    plat::mobile::AdRequest request;
    request.keywords.emplace_back("game");
    request.extras.emplace_back("color_bg", "9B30FF");
    return request;
}

void AdsManager::RequestInterstitial() {
    if (!ads) return;
    if (interstitial) {
        // Unhooked first, so an event raised while the ad is being destroyed does not reach
        // onInterstitial.
        interstitial->unhook();
        interstitial->destroy();
    }
    interstitial = ads->createAd(Ad::Kind::Interstitial, unitId(instertitial_Android, instertitial_IOS));
    plat::Ref<AdsManager> self(this);
    interstitial->hook([self](const AdEventInfo& info) {
        if (AdsManager* m = self.get()) m->onInterstitial(info);
    });
    interstitial->load(CreateAdRequest());
}

// Loads again on the same ad object, whose hook stays in place, whereas RequestInterstitial builds
// and hooks a new one.
void AdsManager::ReloadInstertal() {
    if (interstitial) interstitial->load(CreateAdRequest());
}

void AdsManager::CreateAndLoadRewardedAd() {
    if (!ads) return;
    // The old ad is let go, not destroyed; unhooked first, so its late events answer nothing.
    if (rewardedAd) rewardedAd->unhook();
    rewardedAd = ads->createAd(Ad::Kind::Rewarded, unitId(reward_Android, reward_IOS));
    plat::Ref<AdsManager> self(this);
    rewardedAd->hook([self](const AdEventInfo& info) {
        if (AdsManager* m = self.get()) m->onRewarded(info);
    });
    rewardedAd->load(CreateAdRequest());
}

// Event handlers queue their work through this because HandleClose replaces rewardedAd, and that
// frees the old ad object. Done inside the ad's own event, it would free an object whose call is
// still running.
void AdsManager::nextFrame(void (AdsManager::*fn)()) {
    plat::Ref<AdsManager> self(this);
    plat::MainThread::postAfterFrames(1, [self, fn] {
        if (AdsManager* m = self.get()) (m->*fn)();
    });
}

// The value is passed on in micros; each of the two senders converts it to currency units itself.
void AdsManager::reportPaid(const char* adName, const plat::mobile::AdValue& value) {
    HandleFireBase* analytics = HandleFireBase::Instance();
    if (!analytics) return;
    plat::Log::info("paid ", adName, ": ", value.valueMicros, " micros ", value.currencyCode);
    analytics->sendRevAppFlyers(adName, value.valueMicros, value.currencyCode);
    analytics->sendRevAdjust(adName, value.valueMicros, value.currencyCode);
}

void AdsManager::onInterstitial(const AdEventInfo& info) {
    switch (info.event) {
        case AdEvent::Loaded:
            plat::Log::info("HandleInterstitialLoaded event received");
            countLoadIntertitical = 0;
            break;
        case AdEvent::FailedToLoad:
            plat::Log::info("HandleInterstitialFailedToLoad event received with message: ", info.message);
            // One retry; after two failures in a row only showIntertital (or a close) asks again.
            if (++countLoadIntertitical <= 1) nextFrame(&AdsManager::ReloadInstertal);
            break;
        case AdEvent::Opening:
            plat::Log::info("HandleInterstitialOpened event received");
            if (HandleFireBase* analytics = HandleFireBase::Instance())
                analytics->LogEventWithString("INTERSTITIAL_ADS");
            break;
        case AdEvent::Closed:
            plat::Log::info("HandleInterstitialClosed event received");
            nextFrame(&AdsManager::ReloadInstertal);
            break;
        case AdEvent::Impression:
            plat::Log::info("HandleInterstitialLeftApplication event received");
            break;
        case AdEvent::Paid:
            reportPaid("INTERSTITIAL_ADS", info.value);
            break;
        case AdEvent::FailedToShow:
        case AdEvent::Earned:
            break;
    }
}

void AdsManager::onRewarded(const AdEventInfo& info) {
    switch (info.event) {
        case AdEvent::Loaded:
            plat::Log::info("HandleRewardedAdLoaded event received");
            break;
        case AdEvent::FailedToLoad:
            // There is no retry here: the next WatchVideoAds finds no loaded ad, and its wait
            // routine creates a new one.
            plat::Log::info("HandleRewardedAdFailedToLoad event received with message: ", info.message);
            break;
        case AdEvent::Opening:
            plat::Log::info("HandleRewardedAdOpening event received");
            showOverlay(false);
            break;
        case AdEvent::FailedToShow:
            plat::Log::info("HandleRewardedAdFailedToShow event received with message: ", info.message);
            break;
        case AdEvent::Earned:
            // Latched at once rather than in the queued method, so a HandleClose that runs before
            // DelayLoading already sees the reward.
            earnedLatched_ = true;
            nextFrame(&AdsManager::DelayLoading);
            break;
        case AdEvent::Closed:
            plat::Log::info("HandleRewardedAdClosed event received");
            showOverlay(false);
            nextFrame(&AdsManager::HandleClose);
            break;
        case AdEvent::Paid:
            reportPaid("VIDEOREWARD_ADS", info.value);
            break;
        case AdEvent::Impression:
            break;
    }
}

// Gives the caller its true. If the reward comes first, this answers and empties onComplete, and
// HandleClose later finds nothing to drop. If the close is handled first with the reward already
// latched, HandleClose keeps onComplete and this still answers. Clearing the latch ends that
// protection once it has been used.
void AdsManager::DelayLoading() {
    earnedLatched_ = false;
    if (auto callback = std::move(onComplete)) {
        onComplete = nullptr;
        callback(true);
    }
    watchVideoSucc = true;
    showOverlay(false);
    if (_timerOutVideoReward) stopRoutine(_timerOutVideoReward);
    _timerOutVideoReward = {};
    if (rewardedAd) rewardedAd->load(CreateAdRequest());
}

// Runs a frame after the video closes and prepares the next ad, so a later request can be shown
// without the wait.
void AdsManager::HandleClose() {
    CreateAndLoadRewardedAd();
    // A reward reported before the close (even when handled after it) keeps the answer;
    // otherwise the request ends unanswered, whichever road showed the ad.
    if (!earnedLatched_) onComplete = nullptr;
    watchVideoSucc = false;
    if (_timerOutVideoReward) stopRoutine(_timerOutVideoReward);
    _timerOutVideoReward = {};
}
