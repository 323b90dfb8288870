/*
 * Checks that AnalyticsFile appends each event as one JSON object per line, and that a file it
 * cannot write costs one log message instead of an exception. The fixture points the application's
 * data path at a fresh temporary folder and removes it afterwards, so runs do not see each other's
 * events.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Clock.h"
#include "platform/app/Log.h"
#include "platform/mobile/AnalyticsFile.h"

namespace {

class AnalyticsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and
        // afterwards the string holds the real folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "herofight-analytics-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        plat::Application::setDataPath(folder);
        plat::Log::setQuiet(true);
    }
    void TearDown() override {
        plat::Clock::useSystem();
        plat::Application::setDataPath("");
        plat::Log::setQuiet(false);
        std::filesystem::remove_all(folder);
    }
    // Parses the file line by line. A record that was split or left incomplete makes parse throw,
    // which fails the test.
    std::vector<nlohmann::json> lines(const std::string& path) {
        std::vector<nlohmann::json> out;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    std::string folder;
};

TEST_F(AnalyticsFileTest, EachEventIsOneJsonLineInTheDataFolder) {
    plat::Clock::setFixed(plat::DateTime(2026, 3, 14, 9, 26, 53));
    plat::mobile::AnalyticsFile sink;
    EXPECT_EQ(sink.path(), folder + "/analytics.jsonl");
    sink.logEvent("DEADPOOLFORM1_UNLOCKED");
    // The newline in the name must be escaped in the file, or this event would take up two lines.
    sink.logEvent("weird \"name\"\n");
    plat::mobile::AnalyticsFile again;  // a later run appends
    again.logEvent("INTERSTITIAL_ADS");
    auto read = lines(sink.path());
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0]["event"], "DEADPOOLFORM1_UNLOCKED");
    EXPECT_EQ(read[0]["time"], "2026-03-14T09:26:53");
    EXPECT_EQ(read[1]["event"], "weird \"name\"\n");
    EXPECT_EQ(read[2]["event"], "INTERSTITIAL_ADS");
}

TEST_F(AnalyticsFileTest, AnUnwritableFileIsReportedOnceAndTheGameGoesOn) {
    // The parent folders are never created, so opening the file fails for both events.
    plat::mobile::AnalyticsFile sink(folder + "/missing/dir/analytics.jsonl");
    plat::Log::Capture log;
    sink.logEvent("A");
    sink.logEvent("B");
    EXPECT_EQ(log.count("cannot write"), 1);
}

}  // namespace
