// herofight: the game's executable. Headless: it plays the start of the game and prints what
// a player would see.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "app/BootRun.h"
#include "app/CommandLine.h"
#include "app/ContentCheck.h"
#include "app/EveryScreenWalk.h"
#include "app/GameScenes.h"
#include "app/HeadlessFight.h"
#include "app/ModeTour.h"
#include "app/ShopTour.h"
#include "app/TournamentRun.h"
#include "app/VersusRun.h"
#include "app/Window.h"
#include "core/GameTables.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/Random.h"
#include "platform/camera/CameraSystem.h"
#include "platform/store/DataFolder.h"
#include "platform/store/SecureStore.h"
#include "platform/time/Engine.h"

namespace {

// Whether this build checks for leaks when the process exits (the dev build's LeakSanitizer):
// its exit must then free everything, so that what is left is what leaked.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLeakChecked = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
constexpr bool kLeakChecked = true;
#else
constexpr bool kLeakChecked = false;
#endif
#else
constexpr bool kLeakChecked = false;
#endif

// Ends the process with rc once its work is done and its locals are gone. Freeing what it
// read (the parsed content, the templates) block by block costs millions of instructions and
// gives nothing back that the end of the process does not: only the store is closed, so
// that it lets go of its files and keys as at any exit, and the output is flushed.
int endWithoutFreeing(int rc) {
    if constexpr (kLeakChecked) {
        return rc;
    } else {
        plat::SecureStore::closeCurrent();
        std::fflush(nullptr);
        std::_Exit(rc);
    }
}

// One headless fight (a screenshot of it in a window when asked), reported on stdout.
int playFight(const HeadlessFight::Options& options, const std::string& screenshot, bool headless, int frames) {
    HeadlessFight::prepare();
    std::unique_ptr<Window> desktop;
    if (!screenshot.empty() && !headless)
        desktop = Window::open({.vsync = false, .sound = false, .forScreenshot = true});
    plat::Engine engine;
    engine.system<plat::CameraSystem>().setRecording(false);  // the call log is for tests
    if (desktop) {
        desktop->attach(engine);
        desktop->captureAt(frames, screenshot);
    }
    // Once the screenshot is written the fight goes on to its end undrawn.
    Window* window = desktop.get();
    const auto afterFrame = [window] {
        if (window && window->captured()) window->setDrawing(false);
    };
    const HeadlessFight::Report report = HeadlessFight::run(engine, options, afterFrame);
    std::fputs(HeadlessFight::format(options, report).c_str(), stdout);
    if (desktop && !desktop->captured()) std::fprintf(stderr, "herofight: no screenshot was written\n");
    if (desktop && desktop->captured()) std::printf("screenshot: frame %d written to %s\n", frames, screenshot.c_str());
    return report.ended ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine line;
    CLI::App& app = line.app;
    std::string& dataDir = line.dataDir;
    const uint64_t& seed = line.seed;
    const bool& headless = line.headless;
    const std::string& screenshot = line.screenshot;
    const int& frames = line.frames;
    CLI::App* fight = line.fight;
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
    if (const std::optional<int> rc = line.parse(argc, argv)) return *rc;

    plat::Log::setVerbose(line.verbose);
    if (line.dataDirOption->count() > 0 && dataDir.empty()) {
        std::fprintf(stderr, "herofight: --data-dir is empty text; name a folder\n");
        return 2;
    }
    if (!dataDir.empty()) plat::Application::setDataPath(dataDir);
    if (std::string error; !plat::DataFolder::claim(plat::Application::dataPathSetting(), &error)) {
        std::fprintf(stderr, "herofight: %s\n", error.c_str());
        return 2;
    }
    if (!line.contentDir.empty()) plat::Application::setContentPath(line.contentDir);
    plat::Random::seed(seed);

    if (const std::optional<std::string> broken = ContentCheck::runOnce()) {
        std::fprintf(stderr, "herofight: the game's content is broken: %s\n", broken->c_str());
        return 2;
    }
    if (fight->parsed()) {
        HeadlessFight::Options options;
        if (const std::optional<std::string> error = line.fightOptions(options)) {
            std::fprintf(stderr, "herofight fight: %s\n", error->c_str());
            return 2;
        }
        return endWithoutFreeing(playFight(options, screenshot, headless, frames));
    }
    std::unique_ptr<Window> desktop;
    if (!headless)
        desktop = Window::open(
            {.vsync = screenshot.empty(), .sound = screenshot.empty(), .forScreenshot = !screenshot.empty()});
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
    if (desktop && !screenshot.empty()) return desktop->screenshotFirstRun(engine, frames, screenshot);
    if (desktop) return desktop->play(engine);
    return BootRun::run({});
}
