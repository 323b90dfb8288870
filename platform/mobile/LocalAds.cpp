/*
 * Simulates ads with frame timers and a placeholder object in place of a real network. LocalAds
 * makes the ads and shares one State with them, from which they read the script and in which they
 * count what happens. In each ad, load arms a timer that sets loaded_, show uses that up and puts
 * up the placeholder, and finish takes it down on the watch timer or the close button, whichever
 * comes first. Timers and clicks hold only a weak link to the ad and check that they are still
 * current.
 */
#include "platform/mobile/LocalAds.h"

#include <array>
#include <cstdint>
#include <utility>

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Ref.h"
#include "platform/time/MainThread.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace plat::mobile {

namespace {
// One slot per Ad::Kind: the enum value is the index into the State arrays, so a new kind needs a
// larger count here.
constexpr size_t kKinds = 2;
constexpr int kPlaceholderOrder = 10000;  // over every game canvas

size_t indexOf(Ad::Kind kind) { return static_cast<size_t>(kind); }
}  // namespace

// Held by shared_ptr from LocalAds and from every ad, so an ad that outlives its service can still
// count and read the script.
struct LocalAds::State {
    Script script;
    AdConsent consent;
    bool initialized = false;
    std::array<int, kKinds> made{};
    std::array<int, kKinds> loads{};
    std::array<int, kKinds> shown{};
    std::array<int, kKinds> destroyed{};
    std::array<std::string, kKinds> lastUnit{};
    std::array<AdRequest, kKinds> lastRequest{};
};

namespace {

class LocalAd : public Ad {
public:
    // What the stand-in's later answers hold of the ad: nothing once it is gone.
    struct Life {
        LocalAd* ad = nullptr;
    };

    LocalAd(Kind kind, std::string unitId, std::shared_ptr<LocalAds::State> state)
        : Ad(kind, std::move(unitId)), state_(std::move(state)), life_(std::make_shared<Life>()) {
        life_->ad = this;
    }
    ~LocalAd() override {
        // Clears the pointer first, so a callback that still holds Life finds no ad. The base
        // destructor then unhooks the listener, which drops events still queued.
        life_->ad = nullptr;
        removePlaceholder();
    }

    void load(const AdRequest& request) override {
        // A destroyed ad ignores the call without raising an event or counting a load.
        if (destroyed_) return;
        LocalAds::State& s = *state_;
        const size_t k = indexOf(kind());
        ++s.loads[k];
        s.lastUnit[k] = unitId();
        s.lastRequest[k] = request;
        // A new load gives up the ad already loaded; isLoaded() stays false until the answer
        // comes.
        loaded_ = false;
        // Only the latest load answers: if a second load starts before the first is due, the first
        // timer holds 1, finds 2 and returns silently.
        const uint64_t generation = ++loadGeneration_;
        // Whether the load fills is fixed now, while the network is looked at only when the answer
        // is due.
        const bool fills = kind() == Kind::Rewarded ? s.script.rewardedFills : s.script.interstitialFills;
        std::weak_ptr<Life> weak = life_;
        MainThread::postAfterFrames(s.script.loadFrames, [weak, generation, fills] {
            auto life = weak.lock();
            LocalAd* ad = life ? life->ad : nullptr;
            if (!ad || ad->destroyed_ || ad->loadGeneration_ != generation) return;
            // Offline is tested first, so it hides the other reasons; likewise "no fill" wins over
            // "no unit id" when both apply.
            if (Application::internetReachability() == NetworkReachability::NotReachable) {
                ad->raise({AdEvent::FailedToLoad, "offline", {}});
            } else if (!fills || ad->unitId().empty()) {
                ad->raise({AdEvent::FailedToLoad, fills ? "no unit id" : "no fill", {}});
            } else {
                ad->loaded_ = true;
                ad->raise({AdEvent::Loaded, {}, {}});
            }
        });
    }

    bool isLoaded() const override { return loaded_ && !destroyed_; }

    void show() override {
        // An ad may be loaded again while it is on screen. Showing it then fails with "already
        // showing", and the newly loaded ad is kept for later.
        if (!isLoaded() || showing_) {
            raise({AdEvent::FailedToShow, showing_ ? "already showing" : "not loaded", {}});
            return;
        }
        LocalAds::State& s = *state_;
        // One load pays for one show, even when the script makes that show fail; the next show
        // needs another load.
        loaded_ = false;
        if (s.script.ending == LocalAds::Ending::FailsToShow) {
            raise({AdEvent::FailedToShow, "the ad could not be shown", {}});
            return;
        }
        ++s.shown[indexOf(kind())];
        // Ending and payment are copied, so a script changed while the ad is on screen does not
        // alter this show.
        ending_ = s.script.ending;
        paid_ = s.script.paid;
        makePlaceholder();
        raise({AdEvent::Opening, {}, {}});
        raise({AdEvent::Impression, {}, {}});
        raise({AdEvent::Paid, {}, paid_});
        // Ties the timer to this show. If show 1 is closed early, finish moves the count to 2 and
        // the next show takes 3, so the old timer, still holding 1, cannot end it.
        const uint64_t generation = ++showGeneration_;
        std::weak_ptr<Life> weak = life_;
        MainThread::postAfterFrames(s.script.watchFrames, [weak, generation] {
            auto life = weak.lock();
            LocalAd* ad = life ? life->ad : nullptr;
            if (ad && ad->showing_ && ad->showGeneration_ == generation) ad->finish(ad->ending_);
        });
    }

    void destroy() override {
        if (destroyed_) return;
        // Pending load answers check this flag. A placeholder on screen is removed without any
        // ending event, and the watch timer then finds showing_ false.
        destroyed_ = true;
        loaded_ = false;
        ++state_->destroyed[indexOf(kind())];
        removePlaceholder();
    }

private:
    // The shown ad ends: its placeholder goes and its ending events are raised.
    void finish(LocalAds::Ending ending) {
        removePlaceholder();
        // Makes the watch timer stale when the close button got here first.
        ++showGeneration_;
        // Interstitials have no reward, so whatever the script says they raise Closed alone.
        if (kind() == Kind::Interstitial) ending = LocalAds::Ending::ClosedWithoutReward;
        switch (ending) {
            case LocalAds::Ending::EarnedThenClosed:
                raise({AdEvent::Earned, {}, {}});
                raise({AdEvent::Closed, {}, {}});
                break;
            case LocalAds::Ending::ClosedThenEarned:
                raise({AdEvent::Closed, {}, {}});
                raise({AdEvent::Earned, {}, {}});
                break;
            case LocalAds::Ending::ClosedWithoutReward:
            // show() returns before storing this ending, so the case only completes the switch.
            case LocalAds::Ending::FailsToShow:
                raise({AdEvent::Closed, {}, {}});
                break;
        }
    }

    // A full-screen canvas over the game with the close button at its top right.
    void makePlaceholder() {
        GameObject* root = GameObject::createUI("AdPlaceholder");
        root->addComponent<ui::Canvas>(kPlaceholderOrder);
        root->rectTransform()->setSizeDelta({1920, 1080});
        root->addComponent<ui::Image>(kind() == Kind::Rewarded ? "ad_placeholder_video" : "ad_placeholder");
        dontDestroyOnLoad(root);
        GameObject* close = GameObject::createUI("btn_close", root);
        close->rectTransform()->setSizeDelta({120, 120});
        // Counted from the centre, the right edge is at 860 + 60 = 920 of 960 and the top at 440 +
        // 60 = 500 of 540: a margin of 40 on both sides.
        close->rectTransform()->setAnchoredPosition({860, 440});
        close->addComponent<ui::Image>("button_close");
        auto& button = close->addComponent<ui::Button>();
        std::weak_ptr<Life> weak = life_;
        button.onClick.connect([weak] {
            auto life = weak.lock();
            if (LocalAd* ad = life ? life->ad : nullptr; ad && ad->showing_)
                ad->finish(LocalAds::Ending::ClosedWithoutReward);
        });
        placeholder_ = root;
        showing_ = true;
    }

    void removePlaceholder() {
        showing_ = false;
        // Also called when nothing is shown, hence the null test. The plat:: is needed because the
        // member destroy() hides the free function.
        if (GameObject* root = placeholder_.get()) plat::destroy(root);
        placeholder_ = nullptr;
    }

    std::shared_ptr<LocalAds::State> state_;
    std::shared_ptr<Life> life_;
    bool loaded_ = false;
    bool destroyed_ = false;
    uint64_t loadGeneration_ = 0;
    uint64_t showGeneration_ = 0;
    LocalAds::Ending ending_ = LocalAds::Ending::EarnedThenClosed;
    AdValue paid_;
    Ref<GameObject> placeholder_;
    bool showing_ = false;
};

}  // namespace

LocalAds::LocalAds() : LocalAds(Script{}) {}
LocalAds::LocalAds(Script script) : state_(std::make_shared<State>()) { state_->script = script; }
LocalAds::~LocalAds() = default;

LocalAds::Script& LocalAds::script() { return state_->script; }

// Only stored for consent() to return; loads and shows do not depend on it.
void LocalAds::setConsent(const AdConsent& consent) { state_->consent = consent; }

void LocalAds::initialize(std::function<void(const AdapterStatusMap&)> done) {
    state_->initialized = true;
    if (!done) return;
    // initialized() is already true when done runs, since the answer is posted rather than given
    // inside this call.
    MainThread::post([done = std::move(done)] { done(AdapterStatusMap{{"LocalAds", AdapterState::Ready}}); });
}

std::unique_ptr<Ad> LocalAds::createAd(Ad::Kind kind, const std::string& unitId) {
    ++state_->made[indexOf(kind)];
    return std::make_unique<LocalAd>(kind, unitId, state_);
}

const AdConsent& LocalAds::consent() const { return state_->consent; }
bool LocalAds::initialized() const { return state_->initialized; }
int LocalAds::rewardedLoadsStarted() const { return state_->loads[indexOf(Ad::Kind::Rewarded)]; }
int LocalAds::rewardedShown() const { return state_->shown[indexOf(Ad::Kind::Rewarded)]; }
int LocalAds::interstitialLoadsStarted() const { return state_->loads[indexOf(Ad::Kind::Interstitial)]; }
int LocalAds::interstitialShown() const { return state_->shown[indexOf(Ad::Kind::Interstitial)]; }
int LocalAds::interstitialsDestroyed() const { return state_->destroyed[indexOf(Ad::Kind::Interstitial)]; }
int LocalAds::adsMade(Ad::Kind kind) const { return state_->made[indexOf(kind)]; }
const std::string& LocalAds::lastUnitId(Ad::Kind kind) const { return state_->lastUnit[indexOf(kind)]; }
const AdRequest& LocalAds::lastRequest(Ad::Kind kind) const { return state_->lastRequest[indexOf(kind)]; }

}  // namespace plat::mobile
