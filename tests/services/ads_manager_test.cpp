/*
 * Boots the game's services and follows AdsManager frame by frame, from a request for a video or
 * an interstitial to the answer the caller receives. Most tests script the local ad facility
 * (whether ads fill, how many frames they take, how they end), then run frames and compare
 * collected answers, shown counts and overlay state. Tests of late or stale events swap in a small
 * facility that does nothing until the test raises an event itself. The order inside a test
 * matters: the script is set first, then the load is started, then the request is made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/InternetDialog.h"
#include "core/Utils.h"
#include "core/game_state_fixture.h"
#include "platform/app/Application.h"
#include "platform/mobile/LocalAds.h"
#include "platform/ui/UiQuery.h"
#include "services/AdsManager.h"
#include "services/HandleFireBase.h"

namespace {

using plat::mobile::Ad;
using plat::mobile::AdEvent;
using plat::mobile::LocalAds;

class Ads : public gametest::GameState {
protected:
    // The script and the counters exist only on LocalAds, so the manager's facility is cast down
    // to it. A failed assertion here makes gtest skip the test body, so tests use `manager` and
    // `local` without checking them.
    void SetUp() override {
        GameState::SetUp();
        bootServices();
        stayInFirstScene();
        manager = AdsManager::Instance();
        ASSERT_NE(manager, nullptr);
        local = std::dynamic_pointer_cast<LocalAds>(manager->ads);
        ASSERT_NE(local, nullptr);
    }
    void TearDown() override {
        // Reachability is static state of the application rather than of this fixture, so a test
        // that ends offline would otherwise pass that on to the next one.
        plat::Application::setInternetReachability(plat::NetworkReachability::ViaLocalArea);
        GameState::TearDown();
    }
    // Each answer is appended rather than stored in one flag, so a test can tell silence `{}` from
    // a refusal `{false}` and from a double answer. The lambda holds a reference: the vector must
    // live for as long as the request can still answer.
    void watch(std::vector<bool>& into) {
        manager->WatchVideoAds([&into](bool ok) { into.push_back(ok); });
    }
    void watch() { watch(answers); }
    // Reads `loadFrames` at the time of the call, so change the script first. With 30 it runs 32
    // frames, two more than the load needs.
    void waitForLoadedAds() { driver().runFrames(local->script().loadFrames + 2); }
    bool overlayUp() const { return manager->_loadingAds && manager->_loadingAds->activeSelf(); }
    static void offline() { plat::Application::setInternetReachability(plat::NetworkReachability::NotReachable); }

    AdsManager* manager = nullptr;
    std::shared_ptr<LocalAds> local;
    std::vector<bool> answers;
};

// Every road of one rewarded request, from the button press to the answer the caller gets.
TEST_F(Ads, EachRoadOfAVideoRequestAnswersAsCallersRelyOn) {
    enum class Road { TestSwitch, Offline, Ready, FetchedByTheWait, NeverLoads, OverlayClosed };
    struct Case {
        const char* name;
        Road road;
        LocalAds::Ending ending;
        std::vector<bool> answers;
    };
    using E = LocalAds::Ending;
    // An empty list means that the callback is not called at all, not that it gets false. Only a
    // video that never loads answers false; an early close, a failed show, being offline and a
    // closed overlay stay silent.
    const Case cases[] = {
        {"test switch", Road::TestSwitch, E::EarnedThenClosed, {true}},
        {"offline", Road::Offline, E::EarnedThenClosed, {}},
        {"ready, earned then closed", Road::Ready, E::EarnedThenClosed, {true}},
        {"ready, closed then earned", Road::Ready, E::ClosedThenEarned, {true}},
        {"ready, closed early", Road::Ready, E::ClosedWithoutReward, {}},
        {"ready, fails to show", Road::Ready, E::FailsToShow, {}},
        {"fetched, earned then closed", Road::FetchedByTheWait, E::EarnedThenClosed, {true}},
        {"fetched, closed then earned", Road::FetchedByTheWait, E::ClosedThenEarned, {true}},
        {"fetched, closed early", Road::FetchedByTheWait, E::ClosedWithoutReward, {}},
        {"never loads", Road::NeverLoads, E::EarnedThenClosed, {false}},
        {"overlay closed during the wait", Road::OverlayClosed, E::EarnedThenClosed, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        root().isTestAds = c.road == Road::TestSwitch;
        local->script().ending = c.ending;
        // With no fill the wait has nothing to show, so it either runs out (never loads) or is
        // still up when its close button is pressed.
        local->script().rewardedFills = c.road != Road::NeverLoads && c.road != Road::OverlayClosed;
        // 100 frames leaves the ad unloaded when the request is made, yet ends inside the 250-step
        // wait. The other roads use 30, which the 32 frames of waitForLoadedAds cover before the
        // request.
        local->script().loadFrames = c.road == Road::FetchedByTheWait ? 100 : 30;
        // The ad held now is replaced, so every case starts from a fresh load.
        manager->CreateAndLoadRewardedAd();
        if (c.road != Road::FetchedByTheWait) waitForLoadedAds();
        if (c.road == Road::Offline) offline();

        std::vector<bool> got;
        watch(got);
        // No frame has run since the request, so an answer here can only have come from inside
        // WatchVideoAds.
        if (c.road == Road::TestSwitch) {
            EXPECT_EQ(got, std::vector<bool>{true}) << "answered inside the call";
        }
        if (c.road == Road::TestSwitch || c.road == Road::Offline) {
            EXPECT_FALSE(overlayUp());
        }
        if (c.road == Road::Offline) {
            EXPECT_TRUE(InternetDialog::Instance()->gameObject().activeInHierarchy());
        }
        if (c.road == Road::OverlayClosed) {
            driver().step();
            auto pressed = plat::ui::press("AdLoading/btn_x");
            ASSERT_TRUE(pressed) << pressed;
            EXPECT_FALSE(overlayUp());
        }
        // 700 frames go well past the 250-step wait, so a late or repeated answer would still land
        // in `got` before the comparison and before `got` goes out of scope.
        driver().runFrames(700);
        EXPECT_EQ(got, c.answers);
        EXPECT_FALSE(overlayUp());
        EXPECT_FALSE(plat::ui::isShown("AdPlaceholder"));

        // All cases share one booted game, so an open dialog, the offline state or the test switch
        // would leak into the next case.
        if (InternetDialog* box = InternetDialog::Instance()) box->CloseDialog();
        plat::Application::setInternetReachability(plat::NetworkReachability::ViaLocalArea);
        root().isTestAds = false;
    }
}

TEST_F(Ads, AVideoThatLoadsOnFrameHundredOfTheWaitIsShownAtOnceAndOnlyTheRewardAnswers) {
    local->script().loadFrames = 100;
    manager->CreateAndLoadRewardedAd();
    watch();
    EXPECT_TRUE(overlayUp());
    // The load ends on frame 100: after 99 frames nothing may be shown, and one more frame must
    // both show the video and take the overlay down.
    driver().runFrames(99);
    EXPECT_EQ(local->rewardedShown(), 0);
    driver().runFrames(1);
    EXPECT_EQ(local->rewardedShown(), 1) << "shown in the frame it loaded";
    EXPECT_FALSE(overlayUp());
    EXPECT_TRUE(plat::ui::isShown("AdPlaceholder"));
    driver().runFrames(local->script().watchFrames);
    EXPECT_TRUE(answers.empty()) << "not before the reward";
    driver().runFrames(400);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

// The wait is counted in steps, not seconds: 250 frames last about 4.2 s at 1/60 but 8.3 s at
// 1/30, and the expected count is the same for each.
TEST_F(Ads, WithNoVideoTheAnswerIsFalseOnceAfter250PhysicsStepsWhateverTheFrameRate) {
    for (float step : {1.f / 60.f, 1.f / 30.f, 1.f / 144.f}) {
        SCOPED_TRACE(step);
        driver().setStepSize(step);
        local->script().rewardedFills = false;
        manager->CreateAndLoadRewardedAd();
        std::vector<bool> got;
        watch(got);
        EXPECT_TRUE(overlayUp());
        int frames = 0;
        // The cap of 1000 ends the loop if no answer comes; the check for 250 then fails instead
        // of the test hanging.
        while (got.empty() && frames < 1000) {
            driver().step();
            ++frames;
        }
        EXPECT_EQ(frames, 250);
        EXPECT_FALSE(overlayUp());
        // Frames after the answer would reveal a second one.
        driver().runFrames(400);
        EXPECT_EQ(got, std::vector<bool>{false});
    }
}

TEST_F(Ads, ASecondRequestReplacesTheFirstWhichIsNeverAnswered) {
    local->script().loadFrames = 60;
    manager->CreateAndLoadRewardedAd();
    std::vector<bool> first;
    std::vector<bool> second;
    watch(first);
    // At frame 20 of a 60-frame load the first request is still waiting. It then gets no answer,
    // not even false, and the single show proves that the two requests did not each play a video.
    driver().runFrames(20);
    watch(second);
    driver().runFrames(600);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<bool>{true});
    EXPECT_EQ(local->rewardedShown(), 1);
}

TEST_F(Ads, AVideoClosedEarlyLoadsANewOneTheFrameAfter) {
    local->script().ending = LocalAds::Ending::ClosedWithoutReward;
    waitForLoadedAds();
    watch();
    // Counted after the request and before the close, so the one extra ad can only come from the
    // close. The close arrives on one frame and the replacement is made on the next.
    const int made = local->adsMade(Ad::Kind::Rewarded);
    driver().runFrames(local->script().watchFrames + 1);  // the close arrives
    EXPECT_EQ(local->adsMade(Ad::Kind::Rewarded), made);
    driver().runFrames(1);
    EXPECT_EQ(local->adsMade(Ad::Kind::Rewarded), made + 1);
    EXPECT_TRUE(answers.empty());
}

TEST_F(Ads, ThePlayerClosingThePlaceholderEarlyGetsNoReward) {
    // The video would run for 300 frames, so a press after 5 is early, and the 400 frames that
    // follow pass the point where it would have ended by itself.
    local->script().watchFrames = 300;
    waitForLoadedAds();
    watch();
    driver().runFrames(5);
    auto pressed = plat::ui::press("AdPlaceholder/btn_close");
    ASSERT_TRUE(pressed) << pressed;
    driver().runFrames(400);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(plat::ui::isShown("AdPlaceholder"));
}

TEST_F(Ads, InterstitialsShowOnlyThroughEveryGate) {
    enum class Gate { None, TestSwitch, Offline, RemoveAds };
    struct Case {
        const char* name;
        Gate gate;
        int shown;
    };
    const Case cases[] = {
        {"loaded", Gate::None, 1},
        {"test switch", Gate::TestSwitch, 0},
        {"offline", Gate::Offline, 0},
        {"remove-ads pack", Gate::RemoveAds, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case asks for a new interstitial, since the previous one may have been used up by
        // being shown.
        manager->RequestInterstitial();
        waitForLoadedAds();
        // The shown counter runs on across the cases, so each case compares the difference.
        const int before = local->interstitialShown();
        // The gates close only after the ad has had time to load, so a count of 0 means the show
        // was refused, not that there was no ad to show.
        root().isTestAds = c.gate == Gate::TestSwitch;
        if (c.gate == Gate::Offline) offline();
        // This purchase is stored and not undone by the loop, so the case has to stay last; the
        // video check below depends on it still being set.
        if (c.gate == Gate::RemoveAds) Utils::SetDataBool("KEY_PACKED_BUY", true, "removeads");
        manager->showIntertital();
        EXPECT_EQ(local->interstitialShown() - before, c.shown);
        driver().runFrames(local->script().watchFrames + 5);
        root().isTestAds = false;
        plat::Application::setInternetReachability(plat::NetworkReachability::ViaLocalArea);
    }
    // With the pack taken videos still work.
    waitForLoadedAds();
    watch();
    driver().runFrames(local->script().watchFrames + 5);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(Ads, AnInterstitialNotLoadedYetIsRequestedAfreshAndNotShownWhenItLoads) {
    manager->RequestInterstitial();
    const int destroyed = local->interstitialsDestroyed();
    manager->showIntertital();
    EXPECT_EQ(local->interstitialsDestroyed(), destroyed + 1) << "the old one is destroyed";
    // Enough frames for the fresh load to finish. The ad must then be loaded but unshown: the
    // earlier call to show is not remembered.
    driver().runFrames(local->script().loadFrames + 5);
    EXPECT_TRUE(manager->interstitial->isLoaded());
    EXPECT_EQ(local->interstitialShown(), 0);
}

TEST_F(Ads, AFailedInterstitialIsRetriedOnceUntilALoadSucceeds) {
    local->script().interstitialFills = false;
    manager->RequestInterstitial();
    // Taken after the request, so the request's own load is already included and the one extra
    // load is the retry. After both fail the count stands at 2 and no third load starts.
    const int loads = local->interstitialLoadsStarted();
    driver().runFrames(400);
    EXPECT_EQ(local->interstitialLoadsStarted(), loads + 1) << "one retry";
    EXPECT_EQ(manager->countLoadIntertitical, 2);
    // With the count still at 2, this request starts one load and its failure brings no further
    // retry, hence `loads + 2` in total.
    manager->showIntertital();
    driver().runFrames(400);
    EXPECT_EQ(local->interstitialLoadsStarted(), loads + 2) << "the request asks again, once";
    EXPECT_EQ(local->interstitialShown(), 0);

    local->script().interstitialFills = true;
    // Nothing is loaded yet, so this call only starts a load; the success resets the count, and
    // the next call is the one that shows the ad.
    manager->showIntertital();
    driver().runFrames(local->script().loadFrames + 2);
    EXPECT_EQ(manager->countLoadIntertitical, 0) << "a success resets the count";
    manager->showIntertital();
    driver().runFrames(local->script().watchFrames + 1);  // the close arrives
    const int afterClose = local->interstitialLoadsStarted();
    EXPECT_EQ(local->interstitialShown(), 1);
    driver().runFrames(1);
    EXPECT_EQ(local->interstitialLoadsStarted(), afterClose + 1) << "a closed interstitial loads again";
}

TEST_F(Ads, BothAdsAreLoadedForTheirUnitIdsWithTheGamesRequest) {
    EXPECT_EQ(local->lastUnitId(Ad::Kind::Rewarded), "local-rewarded");
    EXPECT_EQ(local->lastUnitId(Ad::Kind::Interstitial), "local-interstitial");
    const auto& request = local->lastRequest(Ad::Kind::Rewarded);
    EXPECT_EQ(request.keywords, std::vector<std::string>{"game"});
    ASSERT_EQ(request.extras.size(), 1u);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // pair.
    EXPECT_EQ(request.extras[0], (std::pair<std::string, std::string>{"color_bg", "9B30FF"}));

    // Blanks and tabs around a unit id are trimmed before it reaches the facility.
    manager->reward_Android = "  spaced-unit \t";
    manager->CreateAndLoadRewardedAd();
    EXPECT_EQ(local->lastUnitId(Ad::Kind::Rewarded), "spaced-unit");
}

TEST_F(Ads, TheFacilityReceivesThePlayersStoredConsentNotGivenUntilTheyGiveIt) {
    EXPECT_TRUE(local->initialized());
    EXPECT_FALSE(local->consent().firstNetworkConsent);
    EXPECT_FALSE(local->consent().secondNetworkDataProtection);
    EXPECT_FALSE(local->consent().thirdNetworkConsent);
    EXPECT_TRUE(local->consent().firstNetworkAgeRestricted);

    manager->SetConsent(true);
    EXPECT_TRUE(local->consent().firstNetworkConsent) << "handed over at once";

    restartGame();
    bootServices();
    // After the restart the manager and its facility are looked up again, because `manager` and
    // `local` still refer to the game before it.
    auto fresh = std::dynamic_pointer_cast<LocalAds>(AdsManager::Instance()->ads);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->consent().firstNetworkConsent);
    EXPECT_TRUE(fresh->consent().thirdNetworkConsent);
}

TEST_F(Ads, EveryPaidAdIsReportedToBothAttributionServices) {
    waitForLoadedAds();
    manager->showIntertital();
    driver().runFrames(local->script().watchFrames + 5);
    waitForLoadedAds();
    watch();
    driver().runFrames(local->script().watchFrames + 5);
    ASSERT_EQ(local->interstitialShown(), 1);
    ASSERT_EQ(local->rewardedShown(), 1);
    // One interstitial and one video were shown, so each service's file must hold two lines.
    for (const char* file : {HandleFireBase::kFirstAttributionFile, HandleFireBase::kSecondAttributionFile}) {
        SCOPED_TRACE(file);
        std::ifstream in(folder + "/" + file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        ASSERT_EQ(lines.size(), 2u) << "one report per paid ad";
        for (const std::string& line : lines) {
            EXPECT_NE(line.find("0.0015"), std::string::npos) << line;
            EXPECT_NE(line.find("USD"), std::string::npos) << line;
        }
    }
}

// A facility whose events the test raises by hand, for the late and stale ones.
class HandAd : public Ad {
public:
    // Every ad enters itself in the facility's list and leaves it on destruction, so the list
    // holds only living ads. The list is kept by reference and must outlive them.
    HandAd(Kind kind, std::string unit, std::vector<HandAd*>& alive) : Ad(kind, std::move(unit)), alive_(alive) {
        alive_.push_back(this);
    }
    ~HandAd() override { alive_.erase(std::find(alive_.begin(), alive_.end(), this)); }
    // Loading never finishes by itself: a test sets `loaded` to true when the ad should count as
    // ready, and showing the ad clears it again.
    void load(const plat::mobile::AdRequest&) override { loaded = false; }
    bool isLoaded() const override { return loaded; }
    void show() override { loaded = false; }
    void destroy() override {}
    // Raised events are queued and reach the manager when a later frame runs, so a test must step
    // the driver after firing.
    void fire(AdEvent event) { raise({event, {}, {}}); }

    bool loaded = false;

private:
    std::vector<HandAd*>& alive_;
};

class HandAds : public plat::mobile::AdService {
public:
    void setConsent(const plat::mobile::AdConsent&) override {}
    void initialize(std::function<void(const plat::mobile::AdapterStatusMap&)>) override {}
    std::unique_ptr<Ad> createAd(Ad::Kind kind, const std::string& unit) override {
        return std::make_unique<HandAd>(kind, unit, alive);
    }
    // Searches from the newest ad backwards, so a replaced ad that is still alive is not picked.
    // Returns null if no rewarded ad is alive.
    HandAd* rewarded() const {
        for (auto it = alive.rbegin(); it != alive.rend(); ++it)
            if ((*it)->kind() == Ad::Kind::Rewarded) return *it;
        return nullptr;
    }
    std::vector<HandAd*> alive;
};

class AdsByHand : public Ads {
protected:
    // The base set-up must come first, as it expects the local facility. Both ads are then
    // requested again so that the manager holds ads made by the new one.
    void SetUp() override {
        Ads::SetUp();
        hand = std::make_shared<HandAds>();
        manager->ads = hand;
        manager->RequestInterstitial();
        manager->CreateAndLoadRewardedAd();
    }
    // Needs a living rewarded ad. Call it again after each request instead of keeping the
    // reference, since the manager replaces its ads.
    HandAd& rewarded() { return *hand->rewarded(); }
    std::shared_ptr<HandAds> hand;
};

TEST_F(AdsByHand, AnAnsweredRequestHearsNothingFromLaterEvents) {
    watch();  // nothing loads: the wait answers false
    // 260 frames take the request past the 250-step wait, so it has been answered before the
    // reward is fired.
    driver().runFrames(260);
    ASSERT_EQ(answers, std::vector<bool>{false});
    rewarded().fire(AdEvent::Earned);
    driver().runFrames(5);
    EXPECT_EQ(answers, std::vector<bool>{false}) << "a stale reward answers nothing";

    answers.clear();
    rewarded().loaded = true;
    watch();
    rewarded().fire(AdEvent::Earned);
    rewarded().fire(AdEvent::Earned);
    rewarded().fire(AdEvent::Closed);
    driver().runFrames(5);
    EXPECT_EQ(answers, std::vector<bool>{true}) << "true at most once";
}

TEST_F(AdsByHand, AReplacedAdsLateEventsCannotAnswerTheNewRequest) {
    // After the request `old` serves only as an address to compare, because the replaced ad may
    // already be destroyed.
    HandAd* old = &rewarded();
    old->fire(AdEvent::Earned);  // queued, not yet pumped
    watch();                     // nothing loaded: the wait replaces the ad
    EXPECT_NE(hand->rewarded(), old);
    driver().runFrames(5);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(overlayUp()) << "still waiting for the new ad";
}

TEST_F(AdsByHand, ACloseHandledBeforeTheRewardStillAnswersTrueOnce) {
    for (bool fetchedByTheWait : {false, true}) {
        SCOPED_TRACE(fetchedByTheWait);
        answers.clear();
        // Ready before the request, the ad is shown directly. In the other pass the flag is set
        // only after the request, on the ad that the wait is watching.
        if (!fetchedByTheWait) rewarded().loaded = true;
        watch();
        if (fetchedByTheWait) {
            driver().step();
            rewarded().loaded = true;
            driver().step();  // the wait shows it
        }
        rewarded().fire(AdEvent::Closed);
        driver().step();  // the close arrives; its handling waits a frame
        // The reward is fired between the arrival of the close and its handling, so a close that
        // settled the request at once would lose the player's reward.
        rewarded().fire(AdEvent::Earned);
        driver().runFrames(5);
        EXPECT_EQ(answers, std::vector<bool>{true});
    }
}

}  // namespace
