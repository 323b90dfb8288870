#include <gtest/gtest.h>

#include <string>

#include "../app/walk_fixture.h"
#include "app/TournamentRun.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "platform/app/Random.h"

namespace {

class TournamentRunTest : public gametest::WalkFixture {
protected:
    static std::string play(int* rc) { return transcript(TournamentRun::run, TournamentRun::Options{}, rc); }
};

// From the home screen through the hero pick, four bot-fought matches (or a loss), to the
// claim or the drawn champion; the bracket is reopened after every fight with its round.
TEST_F(TournamentRunTest, AWholeTournamentIsPlayedFromTheHomeScreenToItsEnd) {
    Utils::SetDataBool(HomeMenu::kTutorialKey, true);
    plat::Random::seed(11);
    int rc = -1;
    const std::string text = play(&rc);
    ASSERT_EQ(rc, 0) << text;
    EXPECT_NE(text.find("bracket: round of 16, the player's results \"\"\n"), std::string::npos) << text;
    const bool champion = text.find("champion: claimed") != std::string::npos;
    const bool lost = text.find("tournament over: the player lost; Replay is offered") != std::string::npos;
    EXPECT_TRUE(champion != lost) << text;
    if (champion) {
        EXPECT_NE(text.find("bracket: round of 4, the player's results \"WW\"\n"), std::string::npos) << text;
        EXPECT_NE(text.find("saved bracket dropped; Replay offered"), std::string::npos) << text;
        EXPECT_FALSE(Utils::isHashkeyData(RootManager::kTournamentKey));
    } else {
        EXPECT_TRUE(Utils::isHashkeyData(RootManager::kTournamentKey));
    }
}

}  // namespace
