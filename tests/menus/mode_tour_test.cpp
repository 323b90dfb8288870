/*
 * Runs the headless mode tour through the walk fixture and checks its result code and transcript.
 * With the tutorial flag stored, the walk ends with 0 and prints one line per mode; without it,
 * the walk stops with 1 and a sentence. State carries over between walks inside one test, so the
 * second walk's story line differs from the first's.
 */
#include <gtest/gtest.h>

#include <string>

#include "../app/walk_fixture.h"
#include "app/ModeTour.h"
#include "core/Utils.h"

namespace {

class ModeTourTest : public gametest::WalkFixture {
protected:
    static std::string walk(int* rc) { return transcript(ModeTour::run, ModeTour::Options{}, rc); }
};

TEST_F(ModeTourTest, TheHeadlessRunReachesEachModesNextScreenFromTheHomeScreen) {
    Utils::SetDataBool(HomeMenu::kTutorialKey, true);
    // Neither result the tests expect, so a walk that leaves rc alone fails.
    int rc = -1;
    const std::string text = walk(&rc);
    EXPECT_EQ(rc, 0) << text;
    for (const char* line : {
             "mode story: Next opens HeroesSelectedManager (back index 102), top bar \"Heros\" back 102\n",
             "mode versus: Next opens VersusManagerUI, top bar \"VERSUS\" back -1\n",
             "mode tournament: Next opens HeroesSelectedManager (back index 104), top bar \"Heros\" back 104\n",
             "mode training: Next opens HeroesSelectedManager (back index 108), top bar \"Heros\" back -1\n",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line << "in:\n" << text;

    // The story hero pick was seen: the next walk's story Next opens the map.
    int again = -1;
    EXPECT_NE(walk(&again).find("mode story: Next opens StoryManager, top bar \"MAP\" back -1\n"), std::string::npos);
}

TEST_F(ModeTourTest, AFirstRunStillOwingTheTutorialStopsWithASentence) {
    int rc = -1;
    const std::string text = walk(&rc);
    EXPECT_EQ(rc, 1);
    EXPECT_NE(text.find("the first run's tutorial comes first"), std::string::npos) << text;
}

}  // namespace
