#include "platform/mobile/LocalAds.h"

#include <cstdint>
#include <utility>

#include "platform/app/Application.h"
#include "platform/time/MainThread.h"

namespace plat::mobile {

namespace {

// One ad of a kind: the latest load replaces any earlier one, whose pending answers are dropped.
struct Slot {
    AdListener listener;
    bool loaded = false;
    uint64_t generation = 0;
    int loadsStarted = 0;
    int shown = 0;
};

}  // namespace

struct LocalAds::State {
    Script script;
    Slot rewarded;
    Slot interstitial;
};

namespace {

using StatePtr = std::weak_ptr<LocalAds::State>;

// Delivers an event of the slot's current ad, unless the ad was replaced or the stand-in is gone.
template <class Pick>
void deliverLater(const StatePtr& weak, Pick pick, uint64_t generation, int frames, AdEvent event,
                  std::string detail = {}) {
    MainThread::postAfterFrames(frames, [weak, pick, generation, event, detail = std::move(detail)] {
        auto state = weak.lock();
        if (!state) return;
        Slot& slot = pick(*state);
        if (slot.generation != generation) return;
        if (event == AdEvent::Loaded) slot.loaded = true;
        AdListener listener = slot.listener;  // a listener may start a new load
        if (listener) listener(event, detail);
    });
}

template <class Pick>
void startLoad(const std::shared_ptr<LocalAds::State>& state, Pick pick, AdListener listener, bool fills) {
    Slot& slot = pick(*state);
    slot.listener = std::move(listener);
    slot.loaded = false;
    ++slot.generation;
    ++slot.loadsStarted;
    const uint64_t generation = slot.generation;
    const int frames = state->script.loadFrames;
    StatePtr weak = state;
    MainThread::postAfterFrames(frames, [weak, pick, generation, fills] {
        auto s = weak.lock();
        if (!s) return;
        Slot& current = pick(*s);
        if (current.generation != generation) return;
        AdEvent event = AdEvent::Loaded;
        std::string detail;
        if (Application::internetReachability() == NetworkReachability::NotReachable) {
            event = AdEvent::FailedToLoad;
            detail = "offline";
        } else if (!fills) {
            event = AdEvent::FailedToLoad;
            detail = "no fill";
        }
        if (event == AdEvent::Loaded) current.loaded = true;
        AdListener l = current.listener;
        if (l) l(event, detail);
    });
}

Slot& rewardedOf(LocalAds::State& s) { return s.rewarded; }
Slot& interstitialOf(LocalAds::State& s) { return s.interstitial; }

}  // namespace

LocalAds::LocalAds() : LocalAds(Script{}) {}
LocalAds::LocalAds(Script script) : state_(std::make_shared<State>()) { state_->script = script; }
LocalAds::~LocalAds() = default;

LocalAds::Script& LocalAds::script() { return state_->script; }

void LocalAds::loadRewarded(AdListener listener) {
    startLoad(state_, rewardedOf, std::move(listener), state_->script.rewardedFills);
}

bool LocalAds::isRewardedLoaded() const { return state_->rewarded.loaded; }

bool LocalAds::showRewarded() {
    Slot& slot = state_->rewarded;
    if (!slot.loaded) return false;
    slot.loaded = false;
    ++slot.shown;
    const uint64_t g = slot.generation;
    const int end = 1 + state_->script.watchFrames;
    StatePtr weak = state_;
    deliverLater(weak, rewardedOf, g, 1, AdEvent::Opening);
    switch (state_->script.ending) {
        case Ending::EarnedThenClosed:
            deliverLater(weak, rewardedOf, g, end, AdEvent::Earned);
            deliverLater(weak, rewardedOf, g, end, AdEvent::Closed);
            break;
        case Ending::ClosedThenEarned:
            deliverLater(weak, rewardedOf, g, end, AdEvent::Closed);
            deliverLater(weak, rewardedOf, g, end, AdEvent::Earned);
            break;
        case Ending::ClosedWithoutReward:
            deliverLater(weak, rewardedOf, g, end, AdEvent::Closed);
            break;
    }
    return true;
}

void LocalAds::loadInterstitial(AdListener listener) {
    startLoad(state_, interstitialOf, std::move(listener), state_->script.interstitialFills);
}

bool LocalAds::isInterstitialLoaded() const { return state_->interstitial.loaded; }

bool LocalAds::showInterstitial() {
    Slot& slot = state_->interstitial;
    if (!slot.loaded) return false;
    slot.loaded = false;
    ++slot.shown;
    StatePtr weak = state_;
    deliverLater(weak, interstitialOf, slot.generation, 1, AdEvent::Opening);
    deliverLater(weak, interstitialOf, slot.generation, 1 + state_->script.watchFrames, AdEvent::Closed);
    return true;
}

int LocalAds::rewardedLoadsStarted() const { return state_->rewarded.loadsStarted; }
int LocalAds::rewardedShown() const { return state_->rewarded.shown; }
int LocalAds::interstitialLoadsStarted() const { return state_->interstitial.loadsStarted; }
int LocalAds::interstitialShown() const { return state_->interstitial.shown; }

}  // namespace plat::mobile
