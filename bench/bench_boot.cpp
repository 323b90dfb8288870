// The start of the game up to the home scene, as `herofight` does it on a new data folder: the
// start-up content check, the tables read, the templates and scenes registered, the loading scene and its bar, the home
// scene (and the tutorial's first frame, where a new player's start settles). cpu_ms is the
// process CPU time of one start; instructions where the machine has a hardware counter. The
// dynamic loader's work before main is not in it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

#include "app/BootRun.h"
#include "app/ContentCheck.h"
#include "app/GameScenes.h"
#include "core/GameTables.h"
#include "instruction_counter.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/camera/CameraSystem.h"
#include "platform/testing/ProcessRestart.h"
#include "platform/time/Engine.h"

namespace {

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_BootToHome(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "herofight-boot-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("no temporary data folder");
        return;
    }
    plat::Log::setQuiet(true);
    std::FILE* sink = std::tmpfile();
    double cpu = 0;
    uint64_t instructions = 0, runs = 0;
    bool ok = true;
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        plat::testing::resetProcessStatics();
        plat::Application::setDataPath(folder);
        const double start = processCpuSeconds();
        const uint64_t startInstructions = benchInstructionCount();
        ok = ok && !ContentCheck::run();
        GameTables::current();
        GameScenes::registerTemplates();
        {
            plat::Engine engine;
            engine.system<plat::CameraSystem>().setRecording(false);
            GameScenes::registerScenes(engine.scenes());
            BootRun::Options options;
            options.out = sink;
            options.playStory = false;
            ok = ok && BootRun::run(options) == 0;
        }
        cpu += processCpuSeconds() - start;
        instructions += benchInstructionCount() - startInstructions;
        ++runs;
    }
    std::fclose(sink);
    if (!ok) state.SkipWithError("the content check failed or the home scene was not reached");
    state.counters["cpu_ms"] = runs ? cpu * 1e3 / static_cast<double>(runs) : 0;
    if (benchInstructionsAvailable() && runs)
        state.counters["instructions"] = static_cast<double>(instructions) / static_cast<double>(runs);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

BENCHMARK(BM_BootToHome)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
