#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/InternetDialog.h"
#include "core/Utils.h"
#include "core/game_state_fixture.h"
#include "platform/app/Application.h"
#include "platform/mobile/LocalAds.h"
#include "platform/ui/UiQuery.h"
#include "services/AdsManager.h"

namespace {

using plat::mobile::LocalAds;

class Ads : public gametest::GameState {
protected:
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
        plat::Application::setInternetReachability(plat::NetworkReachability::ViaLocalArea);
        GameState::TearDown();
    }
    void watch() {
        manager->WatchVideoAds([this](bool ok) { answers.push_back(ok); });
    }
    void waitForLoadedAds() { driver().runFrames(local->script().loadFrames + 1); }
    bool overlayUp() const { return manager->_loadingAds && manager->_loadingAds->activeSelf(); }

    AdsManager* manager = nullptr;
    std::shared_ptr<LocalAds> local;
    std::vector<bool> answers;
};

TEST_F(Ads, TheTestSwitchAnswersAtOnceAndShowsNoInterstitial) {
    root().isTestAds = true;
    waitForLoadedAds();
    watch();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(overlayUp());
    manager->showIntertital();
    driver().runFrames(5);
    EXPECT_EQ(local->interstitialShown(), 0);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(Ads, OfflineTheNoInternetBoxShowsAndNoAnswerEverComes) {
    waitForLoadedAds();
    plat::Application::setInternetReachability(plat::NetworkReachability::NotReachable);
    watch();
    EXPECT_TRUE(InternetDialog::Instance()->gameObject().activeInHierarchy());
    EXPECT_FALSE(overlayUp());
    driver().runFrames(400);
    EXPECT_TRUE(answers.empty());
}

TEST_F(Ads, AWatchedVideoAnswersTrueOnceAfterTheReward) {
    waitForLoadedAds();
    watch();
    EXPECT_EQ(local->rewardedShown(), 1);
    driver().runFrames(local->script().watchFrames);
    EXPECT_TRUE(answers.empty()) << "not before the reward";
    driver().runFrames(5);
    EXPECT_EQ(answers, std::vector<bool>{true});
    driver().runFrames(300);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(Ads, WithNoVideoTheAnswerIsFalseOnceAfterFiveSecondsOfPhysicsSteps) {
    local->script().rewardedFills = false;
    watch();
    EXPECT_TRUE(overlayUp());
    driver().runFrames(249);
    EXPECT_TRUE(answers.empty());
    driver().runFrames(2);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(overlayUp());
    driver().runFrames(300);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(Ads, AVideoThatLoadsDuringTheWaitIsShownAndOnlyTheRewardAnswers) {
    local->script().loadFrames = 100;
    watch();
    driver().runFrames(102);
    EXPECT_EQ(local->rewardedShown(), 1);
    EXPECT_FALSE(overlayUp());
    driver().runFrames(local->script().watchFrames + 5);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(Ads, AVideoClosedEarlyLeavesTheCallerUnansweredAndLoadsANewOne) {
    local->script().ending = LocalAds::Ending::ClosedWithoutReward;
    waitForLoadedAds();
    watch();
    const int loads = local->rewardedLoadsStarted();
    driver().runFrames(local->script().watchFrames + 5);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(local->rewardedLoadsStarted(), loads + 1);
}

TEST_F(Ads, ARewardReportedAfterTheCloseStillAnswers) {
    local->script().ending = LocalAds::Ending::ClosedThenEarned;
    waitForLoadedAds();
    watch();
    driver().runFrames(local->script().watchFrames + 5);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(Ads, ClosingTheWaitOverlayAbandonsTheRequest) {
    local->script().rewardedFills = false;
    watch();
    driver().step();
    auto pressed = plat::ui::press("AdLoading/btn_x");
    ASSERT_TRUE(pressed) << pressed;
    EXPECT_FALSE(overlayUp());
    driver().runFrames(400);
    EXPECT_TRUE(answers.empty());
}

TEST_F(Ads, TheRemoveAdsPackStopsInterstitialsButNotVideos) {
    waitForLoadedAds();
    manager->showIntertital();
    EXPECT_EQ(local->interstitialShown(), 1);
    driver().runFrames(local->script().watchFrames + local->script().loadFrames + 5);
    Utils::SetDataBool("KEY_PACKED_BUY", true, "removeads");
    manager->showIntertital();
    EXPECT_EQ(local->interstitialShown(), 1);
    watch();
    driver().runFrames(local->script().watchFrames + 5);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

}  // namespace
