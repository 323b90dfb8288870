// A story run in one process: the player's hero against every story opponent in turn, each
// fight in a fresh engine but with the process's tables and templates registered once, as a
// player's session plays one level after another. realtime_factor is game seconds of fight
// per wall second over the whole run, cpu_realtime_factor the same per second of the process's
// CPU time (what a loaded machine changes least); fights, time_outs and skipped (opponents whose scripts
// are not built) say what was played. A fight that runs out of frames, or a run whose fights
// all gave one trace, ends the run with an error.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>

#include "app/HeadlessFight.h"
#include "core/GameTables.h"
#include "platform/camera/CameraSystem.h"
#include "platform/testing/ProcessRestart.h"
#include "platform/time/Engine.h"
#include "temp_data_folder.h"

namespace {

constexpr int kFirstOpponent = 200;  // the story opponents: 13 chapters of 18
constexpr int kOpponents = 13 * 18;

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_StoryRun(benchmark::State& state) {
    const std::string folder = useTempDataFolder(state);
    if (folder.empty()) return;
    plat::testing::resetProcessStatics();
    GameTables::current();
    HeadlessFight::prepare();

    double gameSeconds = 0, wallSeconds = 0, cpuSeconds = 0;
    int fights = 0, timeOuts = 0, skipped = 0;
    std::set<uint64_t> traces;
    std::string fault;
    for (auto _ : state) {
        for (int level = 0; level < kOpponents && fault.empty(); ++level) {
            HeadlessFight::Options options;
            options.player = CharacterState::ThorForm1;
            options.enemy = static_cast<CharacterState>(kFirstOpponent + level);
            options.seed = 7 + static_cast<uint64_t>(level);
            if (!HeadlessFight::playable(options.enemy, nullptr)) {
                ++skipped;
                continue;
            }
            plat::Engine engine;
            engine.system<plat::CameraSystem>().setRecording(false);  // the call log is for tests
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = processCpuSeconds();
            const HeadlessFight::Report report = HeadlessFight::run(engine, options);
            cpuSeconds += processCpuSeconds() - cpuStart;
            wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (!report.ended)
                fault = characterStateName(options.enemy) + ": the fight did not end in " +
                        std::to_string(report.frames) + " frames";
            timeOuts += report.winner == HeadlessFight::Winner::TimeOut ? 1 : 0;
            gameSeconds += report.gameSeconds;
            traces.insert(report.trace);
            ++fights;
        }
        if (fault.empty() && fights > 1 && traces.size() == 1) fault = "every fight gave the same trace";
        if (!fault.empty()) {
            state.SkipWithError(fault.c_str());
            break;
        }
    }
    state.counters["realtime_factor"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    state.counters["cpu_realtime_factor"] = cpuSeconds > 0 ? gameSeconds / cpuSeconds : 0;
    state.counters["fights"] = fights;
    state.counters["time_outs"] = timeOuts;
    state.counters["skipped"] = skipped;
    state.counters["distinct_traces"] = static_cast<double>(traces.size());
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

BENCHMARK(BM_StoryRun)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
