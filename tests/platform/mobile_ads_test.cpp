/*
 * Tests LocalAds, which plays ads from a script of frame counts and endings, and the delivery of
 * ad events that it shares with other kinds of Ad. An ad is created, hooked to a listener, loaded
 * and then shown; the answers do not come inside those calls but on a later frame of the driver.
 * The fixture counts frames and writes each event as text with its frame, so one comparison checks
 * content, order and timing. Tests that show an ad also look for the placeholder in the UI.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/mobile/LocalAds.h"
#include "platform/testing/ProcessRestart.h"
#include "platform/ui/UiQuery.h"

namespace {

using plat::mobile::Ad;
using plat::mobile::AdEvent;
using plat::mobile::AdEventInfo;
using plat::mobile::LocalAds;

// The switch has no default, which lets a compiler warn when an enumerator is added; the final
// return covers a value outside the enum.
const char* nameOf(AdEvent e) {
    switch (e) {
        case AdEvent::Loaded:
            return "loaded";
        case AdEvent::FailedToLoad:
            return "failed";
        case AdEvent::Opening:
            return "opening";
        case AdEvent::FailedToShow:
            return "failedToShow";
        case AdEvent::Earned:
            return "earned";
        case AdEvent::Closed:
            return "closed";
        case AdEvent::Impression:
            return "impression";
        case AdEvent::Paid:
            return "paid";
    }
    return "?";
}

class LocalAdsTest : public ::testing::Test {
protected:
    void SetUp() override { plat::Log::setQuiet(true); }
    void TearDown() override {
        // Reachability belongs to the application and not to the fixture, so a test that goes
        // offline would leave later tests without a network.
        plat::Application::setInternetReachability(plat::NetworkReachability::ViaLocalArea);
        plat::Log::setQuiet(false);
    }
    // Writes an event as name, optional message and frame: a failed load heard in frame 2 becomes
    // "failed:no fill@2", and an event without a message is just "loaded@2".
    plat::mobile::AdListener recorder() {
        return [this](const AdEventInfo& info) {
            events.push_back(std::string(nameOf(info.event)) + (info.message.empty() ? "" : ":" + info.message) + "@" +
                             std::to_string(frame));
        };
    }
    std::unique_ptr<Ad> make(LocalAds& ads, Ad::Kind kind, const std::string& unit = "unit") {
        auto ad = ads.createAd(kind, unit);
        ad->hook(recorder());
        return ad;
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the step, so that an event delivered during the first step is stamped
            // 1 and not 0.
            ++frame;
            process.driver().step();
        }
    }

    plat::testing::TestProcess process;
    std::vector<std::string> events;
    int frame = 0;
};

TEST_F(LocalAdsTest, ALoadAnswersOnTheMainThreadAfterItsFramesWithItsUnitAndRequest) {
    LocalAds ads(LocalAds::Script{.loadFrames = 3});
    auto ad = make(ads, Ad::Kind::Rewarded, "rewarded-unit");
    ad->load({{"game"}, {{"color_bg", "9B30FF"}}});
    EXPECT_TRUE(events.empty()) << "no answer inside the call";
    run(3);
    EXPECT_TRUE(events.empty());
    // The ad is ready after its three frames, but the listener hears of it one frame later: the
    // answer is queued and delivered on frame 4.
    EXPECT_TRUE(ad->isLoaded());
    run(1);
    EXPECT_EQ(events, std::vector<std::string>{"loaded@4"});
    EXPECT_EQ(ads.lastUnitId(Ad::Kind::Rewarded), "rewarded-unit");
    EXPECT_EQ(ads.lastRequest(Ad::Kind::Rewarded).keywords, std::vector<std::string>{"game"});
    EXPECT_EQ(ads.rewardedLoadsStarted(), 1);
}

TEST_F(LocalAdsTest, LoadsFailWithoutFillWithoutUnitOrOffline) {
    // The script withholds fill from rewarded ads alone, so the interstitial with the same timing
    // still loads.
    LocalAds ads(LocalAds::Script{.loadFrames = 1, .rewardedFills = false});
    auto rewarded = make(ads, Ad::Kind::Rewarded);
    auto interstitial = make(ads, Ad::Kind::Interstitial);
    auto unnamed = make(ads, Ad::Kind::Interstitial, "");
    rewarded->load({});
    interstitial->load({});
    unnamed->load({});
    run(2);
    plat::Application::setInternetReachability(plat::NetworkReachability::NotReachable);
    // Loads an ad that was already loaded. The failure also takes away the earlier result, which
    // is why isLoaded() is false below.
    interstitial->load({});
    run(2);
    EXPECT_EQ(events,
              (std::vector<std::string>{"failed:no fill@2", "loaded@2", "failed:no unit id@2", "failed:offline@4"}));
    EXPECT_FALSE(rewarded->isLoaded());
    EXPECT_FALSE(interstitial->isLoaded());
    events.clear();
    // Showing an ad that is not loaded is answered through the listener on the next frame, like
    // any other outcome.
    rewarded->show();
    run(1);
    EXPECT_EQ(events, std::vector<std::string>{"failedToShow:not loaded@5"});
}

TEST_F(LocalAdsTest, AShownAdIsAPlaceholderThatEndsInTheScriptedOrder) {
    struct Case {
        Ad::Kind kind;
        LocalAds::Ending ending;
        std::vector<std::string> after;
    };
    // The events common to all four cases. The ad is shown after frame 1, so they arrive on frame
    // 2, behind the "loaded" that was already queued.
    const std::vector<std::string> opened{"opening@2", "impression@2", "paid@2"};
    // With a watch of two frames, the ad shown after frame 1 runs through frames 2 and 3 and its
    // ending is heard on frame 4. The interstitial row shows that no reward is reported for that
    // kind, even when the script asks for one.
    const Case cases[] = {
        {Ad::Kind::Rewarded, LocalAds::Ending::EarnedThenClosed, {"earned@4", "closed@4"}},
        {Ad::Kind::Rewarded, LocalAds::Ending::ClosedThenEarned, {"closed@4", "earned@4"}},
        {Ad::Kind::Rewarded, LocalAds::Ending::ClosedWithoutReward, {"closed@4"}},
        {Ad::Kind::Interstitial, LocalAds::Ending::EarnedThenClosed, {"closed@4"}},
    };
    for (const Case& c : cases) {
        events.clear();
        // Restarts the count so that the same frame numbers hold for each case, although the test
        // process runs on.
        frame = 0;
        LocalAds ads(LocalAds::Script{.loadFrames = 1, .watchFrames = 2, .ending = c.ending});
        auto ad = make(ads, c.kind);
        ad->load({});
        run(1);
        // The ad can be shown as soon as it is loaded, before the listener has been told so.
        ad->show();
        EXPECT_FALSE(ad->isLoaded()) << "an ad plays once";
        EXPECT_TRUE(plat::ui::isShown("AdPlaceholder/btn_close"));
        run(3);
        EXPECT_FALSE(plat::ui::isShown("AdPlaceholder")) << "the placeholder goes when the ad ends";
        std::vector<std::string> expected{"loaded@2"};
        expected.insert(expected.end(), opened.begin(), opened.end());
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(events, expected);
    }
}

TEST_F(LocalAdsTest, ThePlaceholdersCloseButtonEndsTheAdWithoutAReward) {
    // The watch is far longer than the two frames before the press, so the ad cannot have ended by
    // itself by then.
    LocalAds ads(LocalAds::Script{.loadFrames = 1, .watchFrames = 50});
    auto ad = make(ads, Ad::Kind::Rewarded);
    ad->load({});
    run(1);
    ad->show();
    run(2);
    auto pressed = plat::ui::press("AdPlaceholder/btn_close");
    ASSERT_TRUE(pressed) << pressed;
    // Runs past the full 50 frames to show that the scripted ending was called off: "closed"
    // appears once and no reward follows.
    run(60);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded@2", "opening@2", "impression@2", "paid@2", "closed@4"}));
    EXPECT_FALSE(plat::ui::isShown("AdPlaceholder"));
}

TEST_F(LocalAdsTest, AnUnhookedOrDroppedAdAnswersNothingMore) {
    LocalAds ads(LocalAds::Script{.loadFrames = 1, .watchFrames = 2});
    auto unhooked = make(ads, Ad::Kind::Rewarded);
    auto dropped = make(ads, Ad::Kind::Rewarded);
    auto rehooked = make(ads, Ad::Kind::Interstitial);
    unhooked->load({});
    dropped->load({});
    run(1);  // loaded, the answers queued for the next frame
    unhooked->unhook();
    rehooked->load({});
    dropped->show();
    EXPECT_TRUE(plat::ui::find("AdPlaceholder"));
    // Destroys the ad while its placeholder is up and its opening events are still queued; neither
    // may outlive it.
    dropped.reset();
    EXPECT_FALSE(plat::ui::isShown("AdPlaceholder")) << "its placeholder goes with it";
    run(1);
    rehooked->hook(recorder());  // a listener hooked after the load answered keeps nothing of it
    run(4);
    EXPECT_TRUE(events.empty()) << events.front();
    // Unhooking silences the ad but does not unload it.
    EXPECT_TRUE(unhooked->isLoaded());
}

// An ad whose facility answers on a thread of its own.
class ThreadedAd : public Ad {
public:
    ThreadedAd() : Ad(Kind::Rewarded, "threaded") {}
    void load(const plat::mobile::AdRequest&) override {
        // Joining before load returns makes the test repeatable: the event has been raised from
        // the other thread by then, and only its delivery is left.
        std::thread([this] { raise({AdEvent::Loaded, {}, {}}); }).join();
    }
    bool isLoaded() const override { return true; }
    void show() override {}
    void destroy() override {}
};

TEST_F(LocalAdsTest, EventsRaisedOnAnotherThreadArePumpedOnTheMainThread) {
    ThreadedAd ad;
    std::thread::id seenOn;
    ad.hook([&](const AdEventInfo&) { seenOn = std::this_thread::get_id(); });
    ad.load({});
    // A default thread id belongs to no thread, so this shows that the listener has not run yet,
    // on either thread.
    EXPECT_EQ(seenOn, std::thread::id{});
    // The frame step delivers the waiting event on the thread that drives the frames, which here
    // is the test's own.
    run(1);
    EXPECT_EQ(seenOn, std::this_thread::get_id());
}

TEST_F(LocalAdsTest, StartUpTakesTheConsentAndReportsItsAdapters) {
    LocalAds ads;
    EXPECT_FALSE(ads.consent().firstNetworkConsent);
    ads.setConsent({.firstNetworkConsent = true});
    std::vector<std::string> adapters;
    ads.initialize([&](const plat::mobile::AdapterStatusMap& status) {
        for (const auto& [name, state] : status) adapters.push_back(name);
    });
    // The state flips within the call, while the callback with the adapters waits for the next
    // frame; code that needs the adapter list has to wait for the callback.
    EXPECT_TRUE(ads.initialized());
    EXPECT_TRUE(adapters.empty()) << "answered on a later frame";
    run(1);
    EXPECT_EQ(adapters, std::vector<std::string>{"LocalAds"});
    EXPECT_TRUE(ads.consent().firstNetworkConsent);
}

}  // namespace
