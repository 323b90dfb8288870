/*
 * Checks a key-value settings file through a simulated process restart and through files that
 * cannot be parsed. In the first test only what was set before save() comes back. In the second,
 * opening a store on bad bytes moves the file, logs the new place and leaves a store that can be
 * written and reopened.
 */
#include <gtest/gtest.h>

#include "platform/testing/ProcessRestart.h"
#include "store_test_support.h"

namespace {

using plat::PlainSettings;

class PlainSettingsTest : public storetest::TempDataFolder {};

TEST_F(PlainSettingsTest, SavedValuesSurviveARestartAndUnsavedOnesDoNot) {
    plat::testing::TestProcess process;
    auto& settings = PlainSettings::current();
    EXPECT_FALSE(settings.hasKey("KEY_NOTIFICATION_DAY_ZUVIOTA_CONNECTED"));
    EXPECT_EQ(settings.getInt("KEY_NOTIFICATION_DAY_ZUVIOTA_CONNECTED", 0), 0);
    settings.setInt("KEY_NOTIFICATION_DAY_ZUVIOTA_CONNECTED", 1);
    settings.setString("KEY_NOTIFICATION_DAY_FIRST_CONNECTED", "2026-12-26T09:54:37");
    EXPECT_TRUE(settings.save());
    settings.setInt("KEY_NOTIFICATION_DAY_ZUVIOTA_CONNECTED", 2);  // never saved

    process.restart();
    // The 2 set after save() lived only in memory, so the saved 1 must come back.
    auto& again = PlainSettings::current();
    EXPECT_EQ(again.getInt("KEY_NOTIFICATION_DAY_ZUVIOTA_CONNECTED", 0), 1);
    EXPECT_EQ(again.getString("KEY_NOTIFICATION_DAY_FIRST_CONNECTED"), "2026-12-26T09:54:37");
    EXPECT_TRUE(again.hasKey("KEY_NOTIFICATION_DAY_FIRST_CONNECTED"));
    // A value of the other type reads as the default.
    EXPECT_EQ(again.getInt("KEY_NOTIFICATION_DAY_FIRST_CONNECTED", -1), -1);
    EXPECT_EQ(again.getString("KEY_NOTIFICATION_DAY_ZUVIOTA_CONNECTED", "none"), "none");
    // Kept apart from the secure store.
    EXPECT_FALSE(plat::SecureStore::current().hasKey("KEY_NOTIFICATION_DAY_ZUVIOTA_CONNECTED"));
}

TEST_F(PlainSettingsTest, AnUnreadableFileIsMovedAsideAndTheSettingsStartEmpty) {
    // A cut-off object, a valid JSON document that is an array instead of an object, and bytes
    // that are not text.
    const char* broken[] = {"{\"a\": 1,", "[1, 2, 3]", "\xff\xfe garbage"};
    for (const char* bytes : broken) {
        SCOPED_TRACE(bytes);
        // Emptied for each case, since exactly one aside file is expected below.
        for (const auto& e : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(e.path());
        writeAll(path(PlainSettings::kFile), bytes);
        // Starts before the constructor, which is where the move is logged.
        plat::Log::Capture log;
        PlainSettings settings(folder);
        EXPECT_FALSE(settings.hasKey("a"));
        auto aside = filesStartingWith(std::string(PlainSettings::kFile) + ".aside-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readAll(path(aside[0])), bytes);
        EXPECT_TRUE(log.contains("moved to " + path(aside[0])));
        settings.setInt("a", 3);
        EXPECT_TRUE(settings.save());
        EXPECT_EQ(PlainSettings(folder).getInt("a", 0), 3);
    }
}

}  // namespace
