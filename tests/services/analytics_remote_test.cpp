/*
 * Checks what the analytics service takes from remote configuration, what it reports for paid ads,
 * and which events a first run logs. The first group starts the service alone over a JSON file
 * written by the test, and runs frames until the fetch and then the activation have finished. The
 * paid-ad tests read back the two attribution files, once after direct calls and once after an
 * interstitial shown by the ads service. The last test plays the boot run and compares the whole
 * event log in order.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/BootRun.h"
#include "app/GameScenes.h"
#include "core/DataUtils.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "core/game_state_fixture.h"
#include "core/recording_analytics.h"
#include "platform/app/Application.h"
#include "platform/mobile/LocalAds.h"
#include "platform/mobile/RemoteConfigFile.h"
#include "services/AdsManager.h"
#include "services/HandleFireBase.h"
#include "support/GameFixture.h"

namespace {

using plat::mobile::DependencyStatus;
using plat::mobile::RemoteConfigFile;

// Every non-empty line is one JSON document. A missing file gives an empty list, while a malformed
// line throws and so fails the test.
std::vector<nlohmann::json> readLines(const std::string& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// The lines of the two attribution stand-ins' files.
std::pair<std::vector<nlohmann::json>, std::vector<nlohmann::json>> reports(const std::string& folder) {
    // The first list holds what sendRevAppFlyers writes, the second what sendRevAdjust writes.
    return {readLines(folder + "/" + HandleFireBase::kFirstAttributionFile),
            readLines(folder + "/" + HandleFireBase::kSecondAttributionFile)};
}

// An analytics platform whose start-up check answers what the test says.
class ScriptedSink : public gametest::RecordingSink {
public:
    DependencyStatus answer = DependencyStatus::Available;
    // Starts false, so a true value proves that the service switched collection on.
    bool collectionOn = false;
    void checkAndFixDependencies(std::function<void(DependencyStatus)> done) override {
        done(answer);  // at once: the service must not care when the answer comes
    }
    void setAnalyticsCollectionEnabled(bool on) override { collectionOn = on; }
};

class RemoteSwitches : public gametest::GameFixture {
protected:
    // The service with its stand-ins over a remote file of this test; one frame run.
    HandleFireBase& start(const std::string& remoteJson, DependencyStatus dependencies = DependencyStatus::Available) {
        remotePath = folder + "/remote_config.json";
        // An empty string writes no file, which is the case without remote values. The temporary
        // stream closes at the end of the statement, so the JSON is on disk before the
        // configuration is created.
        if (!remoteJson.empty()) std::ofstream(remotePath) << remoteJson;
        remote = std::make_shared<RemoteConfigFile>(remotePath);
        // Ten frames to fetch and five to activate keep the two stages apart, so a test can look
        // at the switches between them.
        remote->script().fetchFrames = 10;
        remote->script().activateFrames = 5;
        sink = std::make_shared<ScriptedSink>();
        sink->answer = dependencies;
        plat::GameObject* object = plat::GameObject::create("HandleFireBase");
        object->setActive(false);
        auto& service = object->addComponent<HandleFireBase>();
        service.sink = sink;
        service.remoteConfig = remote;
        object->setActive(true);
        driver().step();
        return service;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) driver().step();
    }
    // Gathers the three switches in one value, in the order story interval, win story, quentar, so
    // that a single comparison covers them all.
    static std::tuple<int, bool, bool> switches() {
        return {DataUtils::UNLOCKADS_STORY.get(), DataUtils::UNLOCKADS_WIN_STORY.get(),
                DataUtils::SHOW_ADS_QUENTAR.get()};
    }
    std::string remotePath;
    std::shared_ptr<RemoteConfigFile> remote;
    std::shared_ptr<ScriptedSink> sink;
};

TEST_F(RemoteSwitches, RemoteValuesAreCopiedByTheRulesOfEachSwitch) {
    struct Case {
        const char* remote;
        std::tuple<int, bool, bool> copied;
    };
    // The defaults are 3, false and false, and a key missing from the JSON keeps its default. The
    // two flags accept 1, true and "1" as on. For the story value -1 passes through but -7 becomes
    // 0, and 4294967301, which is 2^32 + 5, is held at the largest 32-bit integer.
    const Case cases[] = {
        {R"({"UNLOCK_ADS_STORY": 5, "UNLOCK_ADS_WIN_STORY": 1, "SHOW_ADS_QUENTAR": 1})", {5, true, true}},
        {R"({"UNLOCK_ADS_WIN_STORY": 2, "SHOW_ADS_QUENTAR": 0})", {3, false, false}},  // only 1 turns on
        {R"({"UNLOCK_ADS_WIN_STORY": true, "SHOW_ADS_QUENTAR": "1"})", {3, true, true}},
        {R"({"UNLOCK_ADS_WIN_STORY": "yes", "SHOW_ADS_QUENTAR": -1})", {3, false, false}},
        {R"({"UNLOCK_ADS_STORY": 0})", {0, false, false}},                    // no story interstitial
        {R"({"UNLOCK_ADS_STORY": -1})", {-1, false, false}},                  // every level
        {R"({"UNLOCK_ADS_STORY": -7})", {0, false, false}},                   // other negatives: none
        {R"({"UNLOCK_ADS_STORY": 4294967301})", {2147483647, false, false}},  // not truncated to 5
        {R"({"UNLOCK_ADS_STORY": "often"})", {3, false, false}},              // not an integer: the default
        {"", {3, false, false}},                                              // no remote file: the defaults
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote);
        // Values copied by one case would hide a switch that the next case leaves untouched, so
        // each case begins with a restarted game.
        restart();
        // The last case writes no file, so one left by an earlier case would be read in its place.
        std::remove((folder + "/remote_config.json").c_str());
        start(c.remote);
        // 20 frames cover the 10 of the fetch and the 5 of the activation.
        frames(20);
        EXPECT_EQ(switches(), c.copied);
        EXPECT_EQ(sink->collectionOn, true);
    }
}

TEST_F(RemoteSwitches, TheSwitchesChangeOnlyOnceTheFetchedValuesAreActive) {
    HandleFireBase& service = start(R"({"UNLOCK_ADS_STORY": 9, "UNLOCK_ADS_WIN_STORY": 1})");
    EXPECT_EQ(service.dependencyStatus, DependencyStatus::Available);
    // Waits for the fetch status instead of counting on an exact frame. The limit of 30 ends the
    // loop if the fetch never succeeds, and the assertion below then reports it.
    for (int i = 0; i < 30 && remote->lastFetchStatus() != plat::mobile::FetchStatus::Success; ++i) frames(1);
    ASSERT_EQ(remote->lastFetchStatus(), plat::mobile::FetchStatus::Success) << "the fetch has answered";
    // Three of the five activation frames: the values are fetched but not active, so the defaults
    // must still be read. Three more make six, which is past the activation.
    frames(3);
    EXPECT_EQ(switches(), std::make_tuple(3, false, false)) << "not read before activation completes";
    frames(3);
    EXPECT_EQ(switches(), std::make_tuple(9, true, false));
}

TEST_F(RemoteSwitches, AFailedFetchOrAnUnavailablePlatformKeepsTheDefaults) {
    struct Case {
        const char* name;
        bool fetchFails;
        const char* remote;
        DependencyStatus dependencies;
    };
    // Each row breaks a different stage: the fetch itself, the parsing of its content (the array
    // is not even closed), and the platform check before it.
    const Case cases[] = {
        {"scripted failure", true, R"({"UNLOCK_ADS_STORY": 9})", DependencyStatus::Available},
        {"not a JSON object", false, R"([1, 2)", DependencyStatus::Available},
        {"platform unavailable", false, R"({"UNLOCK_ADS_STORY": 9})", DependencyStatus::Unavailable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        HandleFireBase& service = start(c.remote, c.dependencies);
        // start() has already run one frame, but the fetch takes 10, so the failure is scripted
        // before it answers.
        remote->script().fetchFails = c.fetchFails;
        frames(30);
        EXPECT_EQ(switches(), std::make_tuple(3, false, false));
        EXPECT_EQ(service.dependencyStatus, c.dependencies);
        // Events are still handed over, whatever the start-up said.
        service.LogEventWithString("TRAINING_PLAY");
        EXPECT_EQ(sink->count("TRAINING_PLAY"), 1);
    }
}

TEST_F(RemoteSwitches, APaidAdIsReportedToBothAttributionServicesInFullPrecision) {
    HandleFireBase& service = start("");
    // Amounts are passed in millionths of the currency unit: 1234567 is reported as 1.234567, and
    // 2500 further down as 0.0025.
    service.sendRevAppFlyers("INTERSTITIAL_ADS", 1234567, "USD");
    service.sendRevAdjust("INTERSTITIAL_ADS", 1234567, "USD");
    const auto [first, second] = reports(folder);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    // Compared for exact equality on purpose: a report written with fewer digits, such as 1.23457,
    // would fail.
    EXPECT_EQ(first[0]["revenue"].get<double>(), 1.234567);
    EXPECT_EQ(second[0]["revenue"].get<double>(), 1.234567);
    EXPECT_EQ(first[0]["currency"], "USD");
    EXPECT_EQ(second[0]["currency"], "USD");
    EXPECT_EQ(first[0]["source"], "Admod");
    EXPECT_EQ(second[0]["source"], "admob_sdk");
    // The two formats differ here: one carries an empty `parameters` object, the other has no such
    // key.
    EXPECT_TRUE(first[0]["parameters"].is_object() && first[0]["parameters"].empty());
    EXPECT_FALSE(second[0].contains("parameters"));
    // Searches the whole line as text, so the name would be found under any key.
    EXPECT_EQ(first[0].dump().find("INTERSTITIAL_ADS"), std::string::npos) << "the ad's name is not sent";
    // A second paid ad is appended, not written over.
    service.sendRevAdjust("VIDEOREWARD_ADS", 2500, "EUR");
    const auto more = reports(folder).second;
    ASSERT_EQ(more.size(), 2u);
    EXPECT_EQ(more[1]["revenue"].get<double>(), 0.0025);
}

// A paid interstitial reaches both attribution stand-ins through the ads service.
class PaidAdReports : public gametest::GameState {};

TEST_F(PaidAdReports, APaidInterstitialIsReportedOnceToEachService) {
    bootServices();
    stayInFirstScene();
    auto local = std::dynamic_pointer_cast<plat::mobile::LocalAds>(AdsManager::Instance()->ads);
    ASSERT_NE(local, nullptr);
    // An amount with seven significant digits shows that none are lost on the way from the ad's
    // paid event to the files.
    local->script().paid = {1234567, "USD", 1};
    driver().runFrames(local->script().loadFrames + 2);
    AdsManager::Instance()->showIntertital();
    driver().runFrames(local->script().watchFrames + 10);
    ASSERT_EQ(local->interstitialShown(), 1);
    const auto [first, second] = reports(folder);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(first[0]["revenue"].get<double>(), 1.234567);
    EXPECT_EQ(second[0]["revenue"].get<double>(), 1.234567);
}

// --- The first run's analytics log -------------------------------------------------------

class FirstRunAnalytics : public gametest::GameFixture {
protected:
    // The boot run loads its scenes from the engine, so templates and scenes are registered once
    // the process has started and before the run begins.
    void processStarted(plat::Engine& e) override {
        GameScenes::registerTemplates();
        GameScenes::registerScenes(e.scenes());
    }
};

TEST_F(FirstRunAnalytics, TheTutorialHomeAndOneStoryFightAreLoggedInOrder) {
    // Takes the run's printed output. The file deletes itself when closed, which must wait until
    // the run has returned.
    std::FILE* out = std::tmpfile();
    BootRun::Options options;
    options.out = out;
    ASSERT_EQ(BootRun::run(options), 0);
    std::fclose(out);
    std::vector<std::string> events;
    for (const nlohmann::json& line : readLines(plat::Application::dataPath() + "/analytics.jsonl"))
        events.push_back(line["event"].get<std::string>());
    // The whole list is compared, so an extra, missing, repeated or reordered event fails the
    // test.
    const std::vector<std::string> expected{
        "TUTORIAL_START",
        "TUTORIAL_STEP_MOVE_FINISH",
        "TUTORIAL_STEP_ATTACK_FINISH",
        "TUTORIAL_STEP_CHARGE_MANA_FINISH",
        "TUTORIAL_STEP_SKILL1_FINISH",
        "TUTORIAL_STEP_SKILL2_FINISH",
        "TUTORIAL_STEP_SKILL3_FINISH",
        "TUTORIAL_FINISH_PLAYER",
        "STORY_INGAME_LEVEL_001",
        "STORY_WIN_LEVEL_001",
        "INTERSTITIAL_ADS",
    };
    EXPECT_EQ(events, expected);
    // The home entry after the tutorial ran the red-dot check, which stores the daily-reset date.
    EXPECT_TRUE(Utils::isHashkey(RootManager::kQuestDateKey));
    // No remote file: the switches keep their defaults.
    EXPECT_EQ(DataUtils::UNLOCKADS_STORY.get(), 3);
    EXPECT_FALSE(DataUtils::UNLOCKADS_WIN_STORY.get());
}

}  // namespace
