#pragma once
// The program's command line: the options every run takes (they may stand before or after a
// sub-command) and the fight sub-command with its own. main adds the walks' sub-commands.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <string>

#include "app/HeadlessFight.h"

class CommandLine {
public:
    std::string dataDir;
    std::string contentDir;
    uint64_t seed = 1;
    bool verbose = false;
    // The window: opened when a display is there, unless --headless.
    bool headless = false;
    std::string screenshot;
    int frames = 120;
    // herofight fight --player ThorForm1 --enemy WolverineForm1 --ai HARD --seed 7 [--team 3]
    std::string player = "ThorForm1", enemy = "WolverineForm1", ai = "HARD";
    int team = 1;

    CLI::App app{"herofight: a 2D side-view hero fighting game (headless build)"};
    CLI::Option* dataDirOption = nullptr;
    CLI::App* fight = nullptr;

    CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    // Parses argv (argv[0] the program). The exit code when the run ends here (help printed,
    // or a parse error reported on stderr), nothing when it goes on.
    std::optional<int> parse(int argc, const char* const* argv);
    // The fight's options from what was parsed: the player's side only a hero form, the
    // enemy any combatant, a known AI level, both sides buildable. The error text otherwise.
    std::optional<std::string> fightOptions(HeadlessFight::Options& options) const;
};
