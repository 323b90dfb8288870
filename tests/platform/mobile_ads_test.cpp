#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/mobile/LocalAds.h"
#include "platform/testing/ProcessRestart.h"

namespace {

using plat::mobile::AdEvent;
using plat::mobile::LocalAds;

const char* nameOf(AdEvent e) {
    switch (e) {
        case AdEvent::Loaded:
            return "loaded";
        case AdEvent::FailedToLoad:
            return "failed";
        case AdEvent::Opening:
            return "opening";
        case AdEvent::Earned:
            return "earned";
        case AdEvent::Closed:
            return "closed";
    }
    return "?";
}

class LocalAdsTest : public ::testing::Test {
protected:
    void SetUp() override { plat::Log::setQuiet(true); }
    void TearDown() override {
        plat::Application::setInternetReachability(plat::NetworkReachability::ViaLocalArea);
        plat::Log::setQuiet(false);
    }
    plat::mobile::AdListener recorder() {
        return [this](AdEvent e, const std::string& detail) {
            events.push_back(std::string(nameOf(e)) + (detail.empty() ? "" : ":" + detail) + "@" +
                             std::to_string(frame));
        };
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            process.driver().step();
        }
    }

    plat::testing::TestProcess process;
    std::vector<std::string> events;
    int frame = 0;
};

TEST_F(LocalAdsTest, ALoadAnswersOnTheMainThreadAfterItsFrames) {
    LocalAds ads(LocalAds::Script{.loadFrames = 3});
    ads.loadRewarded(recorder());
    EXPECT_TRUE(events.empty()) << "no answer inside the call";
    run(2);
    EXPECT_TRUE(events.empty());
    run(1);
    EXPECT_EQ(events, std::vector<std::string>{"loaded@3"});
    EXPECT_TRUE(ads.isRewardedLoaded());
}

TEST_F(LocalAdsTest, LoadsFailWithoutFillOrOffline) {
    LocalAds ads(LocalAds::Script{.loadFrames = 1, .rewardedFills = false});
    ads.loadRewarded(recorder());
    ads.loadInterstitial(recorder());
    run(1);
    plat::Application::setInternetReachability(plat::NetworkReachability::NotReachable);
    ads.loadInterstitial(recorder());
    run(1);
    EXPECT_EQ(events, (std::vector<std::string>{"failed:no fill@1", "loaded@1", "failed:offline@2"}));
    EXPECT_FALSE(ads.isRewardedLoaded());
    EXPECT_FALSE(ads.isInterstitialLoaded());
    EXPECT_FALSE(ads.showRewarded()) << "nothing to show";
}

TEST_F(LocalAdsTest, AShownVideoEndsInTheScriptedOrder) {
    struct Case {
        LocalAds::Ending ending;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {LocalAds::Ending::EarnedThenClosed, {"opening@2", "earned@4", "closed@4"}},
        {LocalAds::Ending::ClosedThenEarned, {"opening@2", "closed@4", "earned@4"}},
        {LocalAds::Ending::ClosedWithoutReward, {"opening@2", "closed@4"}},
    };
    for (const Case& c : cases) {
        events.clear();
        frame = 0;
        LocalAds ads(LocalAds::Script{.loadFrames = 1, .watchFrames = 2, .ending = c.ending});
        ads.loadRewarded(recorder());
        run(1);
        ASSERT_TRUE(ads.showRewarded());
        EXPECT_FALSE(ads.isRewardedLoaded()) << "a video plays once";
        run(4);
        std::vector<std::string> expected{"loaded@1"};
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(events, expected);
        EXPECT_EQ(ads.rewardedShown(), 1);
    }
}

TEST_F(LocalAdsTest, ANewLoadDropsTheAnswersOfTheOneItReplaced) {
    LocalAds ads(LocalAds::Script{.loadFrames = 2});
    ads.loadRewarded(recorder());
    run(1);
    ads.loadRewarded(recorder());
    run(3);
    EXPECT_EQ(events, std::vector<std::string>{"loaded@3"});
    EXPECT_EQ(ads.rewardedLoadsStarted(), 2);
}

TEST_F(LocalAdsTest, AnswersStillToComeAreDroppedWithTheStandIn) {
    {
        LocalAds ads(LocalAds::Script{.loadFrames = 1});
        ads.loadRewarded(recorder());
    }
    run(2);
    EXPECT_TRUE(events.empty());
}

}  // namespace
