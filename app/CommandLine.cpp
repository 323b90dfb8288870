/*
 * Binds each option to a member of CommandLine, so parsing fills the members directly and their
 * initial values serve as defaults. parse() must run before fightOptions(), which turns the
 * fight's texts into typed options and checks them.
 */
#include "app/CommandLine.h"

CommandLine::CommandLine() {
    dataDirOption =
        app.add_option("--data-dir", dataDir, "folder for the stored progress (default: ~/.local/share/herofight)");
    app.add_option("--content-dir", contentDir, "folder of the authored tables (default: the build's data/)");
    app.add_option("--seed", seed, "seed of the game's random numbers");
    app.add_flag("-v,--verbose", verbose, "print the game's debug log");
    app.add_flag("--headless", headless, "print the run as text, without a window");
    app.add_option("--screenshot", screenshot, "draw the run in the window and write its last frame to this PNG file");
    app.add_option("--frames", frames, "frames to run before the screenshot")->check(CLI::PositiveNumber);
    // Sub-commands made after this hand the program's options they do not know to it.
    app.fallthrough();

    fight = app.add_subcommand("fight", "play one whole fight, the player's side by a bot, and report it");
    fight->add_option("--player", player, "the player's hero form, by its CharacterState name")->capture_default_str();
    fight->add_option("--enemy", enemy, "the enemy's combatant, by its CharacterState name")->capture_default_str();
    fight->add_option("--ai", ai, "the enemy's AI level: EASY, NORMAL, HARD or EXTTREME")->capture_default_str();
    // Bound to the same member as the program's own --seed, so either place sets the one value.
    fight->add_option("--seed", seed, "seed of the game's random numbers")->capture_default_str();
    fight->add_option("--team", team, "heroes per side: 1, or 3 for a team fight")
        ->check(CLI::IsMember({1, 3}))
        ->capture_default_str();
}

std::optional<int> CommandLine::parse(int argc, const char* const* argv) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Asking for help also arrives here as an exception; exit() prints what belongs to it and
        // returns the code, 0 for help.
        return app.exit(e);
    }
    return std::nullopt;
}

std::optional<std::string> CommandLine::fightOptions(HeadlessFight::Options& options) const {
    std::string error;
    const std::optional<CharacterState> p = HeadlessFight::parseCombatant(player, &error);
    // Names are checked before playability, and the first failing check supplies the message.
    if (!p || !HeadlessFight::playerForm(*p, &error)) return error;
    const std::optional<CharacterState> e = HeadlessFight::parseCombatant(enemy, &error);
    if (!e) return error;
    const auto level = HeadlessFight::parseAi(ai);
    // parseAi() gets no error text to fill, so the message is written here.
    if (!level) return "unknown AI level '" + ai + "'; the levels are: EASY NORMAL HARD EXTTREME";
    if (!HeadlessFight::playable(*p, &error) || !HeadlessFight::playable(*e, &error)) return error;
    // Filled in only after every check has passed, so an error leaves the caller's options
    // untouched.
    options.player = *p;
    options.enemy = *e;
    options.ai = *level;
    options.seed = seed;
    options.team = team;
    return std::nullopt;
}
