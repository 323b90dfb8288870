// herofight: the game's executable. Headless: it plays the start of the game and prints what
// a player would see.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>

#include "app/BootRun.h"
#include "app/GameScenes.h"
#include "core/GameTables.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/Random.h"
#include "platform/time/Engine.h"

int main(int argc, char** argv) {
    CLI::App app{"herofight: a 2D side-view hero fighting game (headless build)"};
    std::string dataDir;
    std::string contentDir;
    uint64_t seed = 1;
    bool verbose = false;
    app.add_option("--data-dir", dataDir, "folder for the stored progress (default: ~/.local/share/herofight)");
    app.add_option("--content-dir", contentDir, "folder of the authored tables (default: the build's data/)");
    app.add_option("--seed", seed, "seed of the game's random numbers");
    app.add_flag("-v,--verbose", verbose, "print the game's debug log");
    CLI11_PARSE(app, argc, argv);

    if (!dataDir.empty()) plat::Application::setDataPath(dataDir);
    if (!contentDir.empty()) plat::Application::setContentPath(contentDir);
    plat::Log::setQuiet(!verbose);
    plat::Random::seed(seed);

    try {
        GameTables::current();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "herofight: the game's tables are broken: %s\n", e.what());
        return 2;
    }
    std::printf("data folder: %s\n", plat::Application::dataPath().c_str());
    GameScenes::registerTemplates();
    plat::Engine engine;
    GameScenes::registerScenes(engine.scenes());
    return BootRun::run({});
}
