/*
 * Plays one versus round through VersusRun with fixed random draws and checks the transcript it
 * writes. The expected lines cover the player's pick, a locked hero, the boost, the start and end
 * of the fight, and the return home. After the text, the live game state is checked as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "../app/walk_fixture.h"
#include "app/VersusRun.h"
#include "core/DataUtils.h"
#include "menus/ModeManagerUI.h"
#include "menus/VersusManagerUI.h"
#include "platform/app/Random.h"
#include "platform/loc/Localization.h"

namespace {

class VersusRunTest : public gametest::WalkFixture {
protected:
    static std::string play(int* rc) { return transcript(VersusRun::run, VersusRun::Options{}, rc); }
};

// From the home screen through both picks, the boost dialog and a bot-fought fight, back to a
// home screen that reopens the versus select.
TEST_F(VersusRunTest, AVersusFightIsPickedPlayedAndLeadsBackToTheVersusSelect) {
    Utils::SetDataBool(HomeMenu::kTutorialKey, true);
    // The tutorial flag and the seed are set before the run starts, so the same walk is repeated
    // each time.
    plat::Random::seed(5);
    int rc = -1;
    const std::string text = play(&rc);
    ASSERT_EQ(rc, 0) << text;
    EXPECT_NE(text.find("player pick: DeadpoolForm1; the CPU side starts on None\n"), std::string::npos) << text;
    EXPECT_NE(text.find("locked hero DeadpoolForm2: \"" + plat::Localization::translate("TRIAL") + "\"\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Fight: DeadpoolForm1 against SpidermanForm1; the boost dialog is open\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("boost +30% attack: taken\n"), std::string::npos) << text;
    EXPECT_NE(text.find("the fight starts (VERSUS_EASY_1VS1_PLAY)\n"), std::string::npos) << text;
    // Only the start of the line is matched, which leaves the result of the bot-fought fight open.
    EXPECT_NE(text.find("fight over: "), std::string::npos) << text;
    EXPECT_NE(text.find("home: the versus select reopened in player pick\n"), std::string::npos) << text;
    EXPECT_FALSE(DataUtils::IsFight30ATKVesus.get()) << "the fight took the boost";
    EXPECT_TRUE(home()->modeManagerUI->versusManager->gameObject().activeInHierarchy());
}

}  // namespace
