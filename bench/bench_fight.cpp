// Whole fights, the enemy played by its AI and the player's side by the headless fight's bot,
// each prepared as `herofight fight` prepares its one fight (the process statics reset, the
// tables read, the templates registered): realtime_factor is game seconds of fight simulated
// per wall second; fight_seconds the mean length of the pairing's fights; allocs_per_frame
// counts the heap allocations of a frame of play once the fight is under way (after its first
// two seconds; a frame that goes into or out of the fight's `After` phase, its end or a team
// change, is left out and counted in allocs_per_transition), instructions_per_frame the
// instructions of those frames where the machine has a hardware counter (see
// instruction_counter.h). A frame of play that allocates ends the run with an error.
// A figure that describes no real fight is refused: a fight that runs out of time or frames,
// or a trace that another pairing gave too, ends the run with an error.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include "alloc_counter.h"
#include "app/HeadlessFight.h"
#include "core/GameTables.h"
#include "fight/IngameCanvasController.h"
#include "instruction_counter.h"
#include "platform/camera/CameraSystem.h"
#include "platform/testing/ProcessRestart.h"
#include "platform/time/Engine.h"
#include "temp_data_folder.h"

namespace {

constexpr int kWarmFrames = 120;

struct Counting {
    int frames = 0;
    bool wasInPlay = false;
    uint64_t allocsBefore = 0;
    uint64_t instructionsBefore = 0;
    uint64_t steadyAllocs = 0;
    uint64_t steadyInstructions = 0;
    uint64_t transitionAllocs = 0;
    int steadyFrames = 0;
    int transitions = 0;
};

bool inPlay() {
    const Base::IngameCanvasController* hub = Base::IngameCanvasController::Instance();
    return hub && hub->GameState() != Base::GameState::Before && hub->GameState() != Base::GameState::After;
}

// After each frame: a frame that began and ended in play is a steady one once warm.
void countFrame(Counting& c) {
    const uint64_t allocs = benchAllocCount();
    const uint64_t instructions = benchInstructionCount();
    const bool playing = inPlay();
    if (++c.frames > kWarmFrames) {
        if (playing && c.wasInPlay) {
            c.steadyAllocs += allocs - c.allocsBefore;
            c.steadyInstructions += instructions - c.instructionsBefore;
            ++c.steadyFrames;
        } else {
            c.transitionAllocs += allocs - c.allocsBefore;
            ++c.transitions;
        }
    }
    c.wasInPlay = playing;
    c.allocsBefore = benchAllocCount();
    c.instructionsBefore = benchInstructionCount();
}

// Every trace seen so far, with the pairing that gave it: two pairings never fight alike.
std::map<uint64_t, std::string>& tracesSeen() {
    static std::map<uint64_t, std::string> seen;
    return seen;
}

void BM_Fight(benchmark::State& state) {
    const std::string folder = useTempDataFolder(state);
    if (folder.empty()) return;

    HeadlessFight::Options options;
    options.player = static_cast<CharacterState>(state.range(0));
    options.enemy = static_cast<CharacterState>(state.range(1));
    options.team = static_cast<int>(state.range(2));
    const std::string pairing = characterStateName(options.player) + " v " + characterStateName(options.enemy) +
                                (options.team > 1 ? " (teams of 3)" : "");
    state.SetLabel(pairing);
    std::string fault;

    double gameSeconds = 0, wallSeconds = 0;
    uint64_t steadyAllocs = 0, steadyInstructions = 0, steadyFrames = 0, transitionAllocs = 0, transitions = 0,
             fights = 0;
    for (auto _ : state) {
        // As `herofight fight` starts: fresh process statics, the tables, the templates.
        plat::testing::resetProcessStatics();
        GameTables::current();
        HeadlessFight::prepare();
        options.seed = 7 + fights;
        Counting counting;
        HeadlessFight::Report report;
        {
            plat::Engine engine;
            engine.system<plat::CameraSystem>().setRecording(false);  // the call log is for tests
            const auto start = std::chrono::steady_clock::now();
            report = HeadlessFight::run(engine, options, [&counting] { countFrame(counting); });
            wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        steadyAllocs += counting.steadyAllocs;
        steadyInstructions += counting.steadyInstructions;
        transitionAllocs += counting.transitionAllocs;
        transitions += static_cast<uint64_t>(counting.transitions);
        if (counting.steadyAllocs > 0)
            fault = pairing + " seed " + std::to_string(options.seed) + ": " + std::to_string(counting.steadyAllocs) +
                    " heap allocations in frames of play";
        if (!report.ended || report.winner == HeadlessFight::Winner::TimeOut)
            fault = pairing + " seed " + std::to_string(options.seed) + ": the fight " +
                    (report.ended ? "ran out of time" : "did not end") + " after " + std::to_string(report.frames) +
                    " frames";
        const auto [seen, fresh] = tracesSeen().emplace(report.trace, pairing);
        if (!fresh && seen->second != pairing)
            fault = pairing + " gave the trace of " + seen->second + ": the fights were not set up";
        gameSeconds += report.gameSeconds;
        steadyFrames += static_cast<uint64_t>(counting.steadyFrames);
        ++fights;
        benchmark::DoNotOptimize(report.trace);
        if (!fault.empty()) {
            state.SkipWithError(fault.c_str());
            break;
        }
    }
    state.counters["realtime_factor"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    state.counters["allocs_per_frame"] =
        steadyFrames ? static_cast<double>(steadyAllocs) / static_cast<double>(steadyFrames) : 0;
    if (benchInstructionsAvailable() && steadyFrames)
        state.counters["instructions_per_frame"] =
            static_cast<double>(steadyInstructions) / static_cast<double>(steadyFrames);
    state.counters["allocs_per_transition"] =
        transitions ? static_cast<double>(transitionAllocs) / static_cast<double>(transitions) : 0;
    state.counters["fight_seconds"] = fights ? gameSeconds / static_cast<double>(fights) : 0;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

BENCHMARK(BM_Fight)
    ->Args({static_cast<int>(CharacterState::ThorForm1), static_cast<int>(CharacterState::WolverineForm1), 1})
    ->Args({static_cast<int>(CharacterState::WolverineForm2), static_cast<int>(CharacterState::ThorForm3), 1})
    ->Args({static_cast<int>(CharacterState::ThorForm1), static_cast<int>(CharacterState::WolverineForm1), 3})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
