// The headless first run, twice on one data folder: the tutorial, its fight and panel, home,
// then through the screens (Play, story mode, the map, level 1's dialog) to story level 1, won
// with its payout and stored progress, and back on the map with level 2 current; then, after a
// restart, the same road to story level 2.
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>

#include "app/BootRun.h"
#include "app/GameScenes.h"
#include "app/PlayerBot.h"
#include "core/DataUtils.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "support/GameFixture.h"

namespace {

class FirstRun : public gametest::GameFixture {
protected:
    void processStarted(plat::Engine& e) override {
        GameScenes::registerTemplates();
        GameScenes::registerScenes(e.scenes());
    }
    std::string play(PlayerBot::Policy bot = PlayerBot::Policy::Fighter) {
        std::FILE* out = std::tmpfile();
        BootRun::Options options;
        options.out = out;
        options.bot = bot;
        // A player who presses nothing holds out against the first story level until its timer
        // runs out: twenty minutes of game leave room for that whole fight.
        if (bot == PlayerBot::Policy::Idle) options.maxFrames = 60 * 60 * 20;
        result = BootRun::run(options);
        std::string text;
        std::rewind(out);
        for (int ch; (ch = std::fgetc(out)) != EOF;) text += static_cast<char>(ch);
        std::fclose(out);
        return text;
    }
    static bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }
    // The lines stand in the text in this order.
    static void expectInOrder(const std::string& text, std::initializer_list<std::string> lines) {
        size_t from = 0;
        for (const std::string& line : lines) {
            const size_t found = text.find(line, from);
            ASSERT_NE(found, std::string::npos) << "missing after position " << from << ": " << line << "\n" << text;
            from = found;
        }
    }
    static size_t at(const std::string& text, const std::string& what) { return text.find(what); }
    int result = -1;
};

TEST_F(FirstRun, TheFirstMinutesThenTheNextLevelAfterARestart) {
    const std::string first = play();
    ASSERT_EQ(result, 0) << first;
    // In order: loading, home, the tutorial and its lessons, its fight and panel, home, level 1.
    expectInOrder(first, {"scene 0 \"Loading\" entered",
                          "scene 1 \"Home\" entered",
                          "scene 2 \"Tutorial\" entered",
                          "tutorial text: \"" + std::string("Welcome"),
                          "tutorial lesson Move: the hand says",
                          "tutorial lesson Jump: the hand says",
                          "tutorial lesson Skill3: the hand says",
                          "tutorial lesson Charge2: the hand says",
                          "tutorial lesson Active: the hand says \"Transform\"",
                          "tutorial lesson ActiveDone",
                          "tutorial text: \"You have awakened!",
                          "tutorial: the lessons are over; the real fight starts",
                          "tutorial fight over: won",
                          "gift 200 coins",
                          "scene 1 \"Home\" entered",
                          "login calendar: shown, 0 of 14 days claimed; Claim",
                          "login calendar: day 1 claimed",
                          "reward popup: No thanks takes 200 coins, 0 gems",
                          "home: Play",
                          "mode selection: Story, Next",
                          "hero pick: ",
                          "story map \"Harbor\": level 1 current, 17 locked\n",
                          "story map tutorial: \"",
                          "story map: level 1 tapped",
                          "story level dialog: \"Harbor Scout 1\", hp 140, attack 15, mana 330, critical 3; "
                          "pays 100 coins, 0 gems",
                          "story level 1 \"Harbor Scout 1\": ",
                          "scene 3 \"InGame\" entered",
                          "story dialogue: \"",
                          "story fight won",
                          "win panel: back to the map",
                          "stored progress: tutorial done, story unlocked up to level 2; level 1 ",
                          "story map \"Harbor\": level 2 current, 16 locked; level 1 "});
    if (HasFatalFailure()) return;
    EXPECT_FALSE(has(first, "skip")) << "every lesson is passed";
    EXPECT_FALSE(has(first, "could not press")) << first;
    EXPECT_TRUE(Utils::GetDataBool("Tutorial", false));
    EXPECT_EQ(Utils::GetDataInt(RootManager::kLevelUnlockedKey, 1), 2);
    const int coins = DataUtils::Coin.get();
    EXPECT_GT(coins, 400);  // the tutorial's 200, the login calendar's first 200 and the level's payout
    EXPECT_TRUE(has(first, "wallet: " + std::to_string(coins) + " coins"));

    restart();
    const std::string second = play();
    ASSERT_EQ(result, 0) << second;
    EXPECT_FALSE(has(second, "Tutorial\" entered")) << second;
    EXPECT_FALSE(has(second, "tutorial lesson"));
    EXPECT_FALSE(has(second, "login calendar")) << "the same day the calendar has nothing to claim";
    EXPECT_TRUE(has(second, "wallet: " + std::to_string(coins) + " coins")) << second;
    EXPECT_FALSE(has(second, "story map tutorial")) << "the map's tutorial is shown once";
    EXPECT_LT(at(second, "story map \"Harbor\": level 2 current"), at(second, "story level 2 ")) << second;
    EXPECT_LT(at(second, "story level 2 "), at(second, "story fight won")) << second;
    EXPECT_TRUE(has(second, "story map \"Harbor\": level 3 current")) << second;
    EXPECT_TRUE(has(second, "story unlocked up to level 3")) << second;
    EXPECT_EQ(Utils::GetDataInt(RootManager::kLevelUnlockedKey, 1), 3);
}

// A player who never fights loses both fights: the run still gets through, each loss shows its
// panel and the transcript says so; nothing is paid and the story stays at level 1.
TEST_F(FirstRun, LostFightsShowTheirPanelsAndTheRunGoesOn) {
    const std::string text = play(PlayerBot::Policy::Idle);
    ASSERT_EQ(result, 0) << text;
    expectInOrder(text,
                  {"tutorial lesson ActiveDone", "tutorial fight over: lost; the panel shows defeat",
                   "story level dialog: ", "story level 1 ", "story fight lost; the lose panel is up",
                   "lose panel: back to the map", "stored progress: tutorial done, story unlocked up to level 1\n",
                   "story map \"Harbor\": level 1 current, 17 locked\n"});
    if (HasFatalFailure()) return;
    EXPECT_FALSE(has(text, "story fight won")) << text;
    EXPECT_EQ(DataUtils::Coin.get(), 200) << "no gift and no payout for a loss: the login calendar's first day only";
    EXPECT_EQ(Utils::GetDataInt(RootManager::kLevelUnlockedKey, 1), 1);
}

}  // namespace
