// herofight: the game's executable. Headless: it plays the start of the game and prints what
// a player would see.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "app/BootRun.h"
#include "app/ContentCheck.h"
#include "app/DesktopRun.h"
#include "app/EveryScreenWalk.h"
#include "app/GameScenes.h"
#include "app/HeadlessFight.h"
#include "app/ModeTour.h"
#include "app/ShopTour.h"
#include "app/TournamentRun.h"
#include "app/VersusRun.h"
#include "core/GameTables.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/Random.h"
#include "platform/camera/CameraSystem.h"
#include "platform/desktop/Desktop.h"
#include "platform/store/DataFolder.h"
#include "platform/time/Engine.h"

int main(int argc, char** argv) {
    CLI::App app{"herofight: a 2D side-view hero fighting game (headless build)"};
    std::string dataDir;
    std::string contentDir;
    uint64_t seed = 1;
    bool verbose = false;
    CLI::Option* dataDirOption =
        app.add_option("--data-dir", dataDir, "folder for the stored progress (default: ~/.local/share/herofight)");
    app.add_option("--content-dir", contentDir, "folder of the authored tables (default: the build's data/)");
    app.add_option("--seed", seed, "seed of the game's random numbers");
    app.add_flag("-v,--verbose", verbose, "print the game's debug log");
    // The window: opened when a display is there, unless --headless.
    bool headless = false;
    std::string screenshot;
    int frames = 120;
    app.add_flag("--headless", headless, "print the run as text, without a window");
    app.add_option("--screenshot", screenshot, "draw the run in the window and write its last frame to this PNG file");
    app.add_option("--frames", frames, "frames to run before the screenshot")->check(CLI::PositiveNumber);
    app.fallthrough();

    // herofight fight --player ThorForm1 --enemy WolverineForm1 --ai HARD --seed 7 [--team 3]
    std::string player = "ThorForm1", enemy = "WolverineForm1", ai = "HARD";
    int team = 1;
    CLI::App* fight = app.add_subcommand("fight", "play one whole fight, the player's side by a bot, and report it");
    fight->fallthrough();  // the program's options work after the sub-command too
    fight->add_option("--player", player, "the player's hero form, by its CharacterState name")->capture_default_str();
    fight->add_option("--enemy", enemy, "the enemy's combatant, by its CharacterState name")->capture_default_str();
    fight->add_option("--ai", ai, "the enemy's AI level: EASY, NORMAL, HARD or EXTTREME")->capture_default_str();
    fight->add_option("--seed", seed, "seed of the game's random numbers")->capture_default_str();
    fight->add_option("--team", team, "heroes per side: 1, or 3 for a team fight")
        ->check(CLI::IsMember({1, 3}))
        ->capture_default_str();
    // herofight modes: from the home screen, each mode tab and Next, printing what opens
    CLI::App* modes = app.add_subcommand("modes", "walk mode selection from the home screen: each tab, then Next");
    CLI::App* shopWalk =
        app.add_subcommand("shop", "walk the shop from the home screen: each tab, the free coins, a pack offer");
    // herofight tournament: a whole tournament from the home screen, fought by the player bot
    CLI::App* tournament = app.add_subcommand("tournament", "play a whole tournament from the home screen to its end");
    // herofight versus: a versus fight from the home screen, fought by the player bot
    CLI::App* versus =
        app.add_subcommand("versus", "pick both sides of a versus fight from the home screen and play it");
    // herofight walk: every screen from the home screen, each opened and closed again
    CLI::App* everyScreen =
        app.add_subcommand("walk", "open every screen from the home screen and close it again, printing each");
    CLI11_PARSE(app, argc, argv);

    plat::Log::setVerbose(verbose);
    if (dataDirOption->count() > 0 && dataDir.empty()) {
        std::fprintf(stderr, "herofight: --data-dir is empty text; name a folder\n");
        return 2;
    }
    if (!dataDir.empty()) plat::Application::setDataPath(dataDir);
    if (std::string error; !plat::DataFolder::claim(plat::Application::dataPathSetting(), &error)) {
        std::fprintf(stderr, "herofight: %s\n", error.c_str());
        return 2;
    }
    if (!contentDir.empty()) plat::Application::setContentPath(contentDir);
    plat::Random::seed(seed);

    if (const std::optional<std::string> broken = ContentCheck::run()) {
        std::fprintf(stderr, "herofight: the game's content is broken: %s\n", broken->c_str());
        return 2;
    }
    if (fight->parsed()) {
        HeadlessFight::Options options;
        std::string error;
        const std::optional<CharacterState> p = HeadlessFight::parseCombatant(player, &error);
        if (!p || !HeadlessFight::playerForm(*p, &error)) {
            std::fprintf(stderr, "herofight fight: %s\n", error.c_str());
            return 2;
        }
        const std::optional<CharacterState> e = HeadlessFight::parseCombatant(enemy, &error);
        if (!e) {
            std::fprintf(stderr, "herofight fight: %s\n", error.c_str());
            return 2;
        }
        const auto level = HeadlessFight::parseAi(ai);
        if (!level) {
            std::fprintf(stderr, "herofight fight: unknown AI level '%s'; the levels are: EASY NORMAL HARD EXTTREME\n",
                         ai.c_str());
            return 2;
        }
        if (!HeadlessFight::playable(*p, &error) || !HeadlessFight::playable(*e, &error)) {
            std::fprintf(stderr, "herofight fight: %s\n", error.c_str());
            return 2;
        }
        options.player = *p;
        options.enemy = *e;
        options.ai = *level;
        options.seed = seed;
        options.team = team;
        HeadlessFight::prepare();
        std::unique_ptr<plat::desktop::Desktop> desktop;
        if (!screenshot.empty() && !headless) desktop = DesktopRun::open({.vsync = false, .sound = false});
        plat::Engine engine;
        engine.system<plat::CameraSystem>().setRecording(false);  // the call log is for tests
        if (desktop) {
            desktop->attach(engine);
            desktop->captureAt(frames, screenshot);
        }
        // Once the screenshot is written the fight goes on to its end undrawn.
        plat::desktop::Desktop* window = desktop.get();
        const auto afterFrame = [window] {
            if (window && window->captured()) window->setDrawing(false);
        };
        const HeadlessFight::Report report = HeadlessFight::run(engine, options, afterFrame);
        std::fputs(HeadlessFight::format(options, report).c_str(), stdout);
        if (desktop && !desktop->captured()) std::fprintf(stderr, "herofight: no screenshot was written\n");
        if (desktop && desktop->captured())
            std::printf("screenshot: frame %d written to %s\n", frames, screenshot.c_str());
        return report.ended ? 0 : 3;
    }
    std::unique_ptr<plat::desktop::Desktop> desktop;
    if (!headless) desktop = DesktopRun::open({.vsync = screenshot.empty(), .sound = screenshot.empty()});
    std::printf("data folder: %s\n", plat::Application::dataPath().c_str());
    GameScenes::registerTemplates();
    plat::Engine engine;
    engine.system<plat::CameraSystem>().setRecording(false);  // the call log is for tests
    GameScenes::registerScenes(engine.scenes());
    // A walk through screens: in the window each opened screen stays up a second, and
    // --screenshot writes one frame.
    const auto walkScreens = [&](auto run, auto options) {
        if (desktop) {
            desktop->attach(engine);
            if (!screenshot.empty()) desktop->captureAt(frames, screenshot);
            options.holdFrames = 60;
        }
        const int rc = run(options);
        if (desktop && !screenshot.empty())
            std::printf(desktop->captured() ? "screenshot: frame %d written to %s\n" : "no screenshot: frame %d (%s)\n",
                        frames, screenshot.c_str());
        return rc;
    };
    if (modes->parsed()) return walkScreens(ModeTour::run, ModeTour::Options{});
    if (shopWalk->parsed()) return walkScreens(ShopTour::run, ShopTour::Options{});
    if (tournament->parsed()) return walkScreens(TournamentRun::run, TournamentRun::Options{});
    if (everyScreen->parsed()) return walkScreens(EveryScreenWalk::run, EveryScreenWalk::Options{});
    if (versus->parsed()) return walkScreens(VersusRun::run, VersusRun::Options{});
    if (desktop && !screenshot.empty()) return DesktopRun::screenshotFirstRun(engine, *desktop, frames, screenshot);
    if (desktop) return DesktopRun::play(engine, *desktop);
    return BootRun::run({});
}
