// The program's command line: which combatants the fight's player side accepts, and the
// program's options before or after a sub-command.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessFight.h"
#include "support/GameFixture.h"

namespace {

// Parses the words after the program's name; the exit code when the run would end there.
std::optional<int> parse(CommandLine& line, std::initializer_list<const char*> words) {
    std::vector<const char*> argv{"herofight"};
    argv.insert(argv.end(), words.begin(), words.end());
    return line.parse(static_cast<int>(argv.size()), argv.data());
}

class CommandLineTest : public gametest::GameFixture {
protected:
    void processStarted(plat::Engine&) override { HeadlessFight::prepare(); }
};

TEST_F(CommandLineTest, ThePlayerSideTakesOnlyHeroFormsAndTheEnemyAnyCombatant) {
    struct Case {
        const char* player;
        const char* enemy;
        const char* error;  // a part of the error, or null when the fight is accepted
    };
    const Case cases[] = {
        {"ThorForm1", "WolverineForm1", nullptr},
        {"DeadpoolForm1", "CamBoss12_Boss1", nullptr},  // the first hero form; a boss as the enemy
        {"BlackWidowForm3", "HulkCreep3", nullptr},     // the last hero form; a creep as the enemy
        {"CamBoss12_Boss1", "ThorForm1", "CamBoss12_Boss1 is not a hero form a player can fight with"},
        {"DeadpoolCreep1", "ThorForm1", "DeadpoolCreep1 is not a hero form"},  // the first value past the forms
        {"HulkElite1", "ThorForm1", "HulkElite1 is not a hero form"},
        {"Thor", "ThorForm1", "unknown combatant 'Thor'"},
        {"None", "ThorForm1", "unknown combatant 'None'"},
        {"ThorForm1", "Wolverine", "unknown combatant 'Wolverine'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.player) + " against " + c.enemy);
        CommandLine line;
        ASSERT_EQ(parse(line, {"fight", "--player", c.player, "--enemy", c.enemy}), std::nullopt);
        HeadlessFight::Options options;
        const std::optional<std::string> error = line.fightOptions(options);
        if (!c.error) {
            EXPECT_EQ(error, std::nullopt) << *error;
            EXPECT_EQ(characterStateName(options.player), c.player);
            EXPECT_EQ(characterStateName(options.enemy), c.enemy);
        } else {
            ASSERT_TRUE(error);
            EXPECT_NE(error->find(c.error), std::string::npos) << *error;
        }
    }
    CommandLine line;
    ASSERT_EQ(parse(line, {"fight", "--ai", "TUTORIAL"}), std::nullopt);
    HeadlessFight::Options options;
    EXPECT_EQ(line.fightOptions(options), "unknown AI level 'TUTORIAL'; the levels are: EASY NORMAL HARD EXTTREME");
}

TEST_F(CommandLineTest, TheProgramsOptionsWorkBeforeAndAfterTheSubCommand) {
    const std::initializer_list<const char*> orders[] = {
        {"--seed", "9", "--data-dir", "/tmp/d", "--headless", "--frames", "5", "fight", "--team", "3"},
        {"fight", "--seed", "9", "--data-dir", "/tmp/d", "--headless", "--frames", "5", "--team", "3"},
        {"--data-dir", "/tmp/d", "fight", "--team", "3", "--frames", "5", "--headless", "--seed", "9"},
    };
    for (const auto& words : orders) {
        CommandLine line;
        ASSERT_EQ(parse(line, words), std::nullopt);
        EXPECT_TRUE(line.fight->parsed());
        EXPECT_EQ(line.seed, 9u);
        EXPECT_EQ(line.dataDir, "/tmp/d");
        EXPECT_TRUE(line.headless);
        EXPECT_EQ(line.frames, 5);
        EXPECT_EQ(line.team, 3);
    }
    // A walk's sub-command, added as main adds them, passes the program's options on too.
    CommandLine line;
    CLI::App* walk = line.app.add_subcommand("modes", "a walk");
    ASSERT_EQ(parse(line, {"modes", "--data-dir", "/tmp/w", "--screenshot", "w.png"}), std::nullopt);
    EXPECT_TRUE(walk->parsed());
    EXPECT_FALSE(line.fight->parsed());
    EXPECT_EQ(line.dataDir, "/tmp/w");
    EXPECT_EQ(line.screenshot, "w.png");
}

TEST_F(CommandLineTest, BadWordsEndTheRunWithANonZeroCode) {
    const std::initializer_list<const char*> bad[] = {
        {"fight", "--team", "2"},  // 1 or 3
        {"fight", "--bogus"},        {"--frames", "0"},
        {"fight", "--seed", "many"}, {"fight", "--player"},  // a value is missing
    };
    for (const auto& words : bad) {
        CommandLine line;
        const std::optional<int> rc = parse(line, words);
        ASSERT_TRUE(rc) << *words.begin();
        EXPECT_NE(*rc, 0);
    }
    CommandLine line;
    EXPECT_EQ(parse(line, {"--help"}), 0);
}

}  // namespace
