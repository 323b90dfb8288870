// The desktop window's frame at 1920x1080: the home screen (tutorial done, its interface up)
// and a fight (Thor against Wolverine, HARD, seed 7, from its third second on). Each measured
// frame runs the engine's frame undrawn, then the window's draw as the draw phase does it:
// the game's draw into the canvas (draw_ms), then the canvas scaled into the window and shown
// (frame_ms is both); cpu_ms is the process's CPU time for the same (all its threads: with
// Mesa's llvmpipe the pixels are filled by the process's own threads), less moved by the
// machine's load than the wall times. allocs_per_draw counts the heap allocations inside the game's draw once
// its first 60 frames laid its texts out: operator new and SDL's own allocator (SDL, SDL_ttf). Needs a display
// (DISPLAY; the script bench/window_frame.sh starts a private Xvfb); SDL_RENDER_DRIVER picks the renderer.
// kept_share is the share of frames drawn over the kept picture of their still layers, and
// kept_steps the median number of leading steps (background layers, interface items) it gave.
// `--shots=DIR` writes the last measured frame of each to DIR/home.png and DIR/fight.png, to
// compare the renderer's pictures before and after a change.
// A figure that describes no real frame is refused: a home screen not reached, a fight that
// ended before the measured frames, a draw that drew nothing, or a measured draw that allocated.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "app/DesktopRun.h"
#include "app/GameScenes.h"
#include "app/HeadlessFight.h"
#include "app/ScreenWalk.h"
#include "core/GameTables.h"
#include "core/Utils.h"
#include "menus/HomeMenu.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/camera/CameraSystem.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/PngWriter.h"
#include "platform/testing/ProcessRestart.h"
#include "platform/time/Engine.h"
#include "platform/time/Time.h"

namespace {

constexpr int kMeasuredFrames = 240;
constexpr int kWarmDraws = 60;
std::string gShots;  // where the last frames are written, when asked

// SDL's allocator, counted.
std::atomic<uint64_t> gSdlAllocs{0};
SDL_malloc_func gMalloc;
SDL_calloc_func gCalloc;
SDL_realloc_func gRealloc;
SDL_free_func gFree;
void* countedMalloc(size_t n) {
    gSdlAllocs.fetch_add(1, std::memory_order_relaxed);
    return gMalloc(n);
}
void* countedCalloc(size_t n, size_t size) {
    gSdlAllocs.fetch_add(1, std::memory_order_relaxed);
    return gCalloc(n, size);
}
void* countedRealloc(void* p, size_t n) {
    gSdlAllocs.fetch_add(1, std::memory_order_relaxed);
    return gRealloc(p, n);
}
void countedFree(void* p) { gFree(p); }
uint64_t allocs() { return benchAllocCount() + gSdlAllocs.load(std::memory_order_relaxed); }

double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

struct Frames {
    std::vector<double> frameMs, drawMs, cpuMs, keptSteps;
    uint64_t drawAllocs = 0;
    int drawn = 0;
    int overKept = 0;  // draws over a kept picture of their still layers

    // One frame of the window, as its draw phase does it; inspect, when given, looks at the
    // drawn canvas before it is shown (untimed).
    void draw(plat::desktop::Desktop& desktop, const std::function<void()>& inspect = {}) {
        using Clock = std::chrono::steady_clock;
        auto start = Clock::now();
        const double cpuStart = processCpuMs();
        desktop.window().beginFrame();
        const uint64_t before = allocs();
        desktop.renderer().draw(plat::Time::unscaledTime());
        if (drawn >= kWarmDraws) drawAllocs += allocs() - before;
        if (desktop.renderer().keptSteps() > 0) ++overKept;
        keptSteps.push_back(static_cast<double>(desktop.renderer().keptSteps()));
        auto afterDraw = Clock::now();
        if (inspect) {
            inspect();
            const auto resumed = Clock::now();
            start += resumed - afterDraw;
            afterDraw = resumed;
        }
        desktop.window().present();
        const auto end = Clock::now();
        cpuMs.push_back(processCpuMs() - cpuStart);
        drawMs.push_back(std::chrono::duration<double, std::milli>(afterDraw - start).count());
        frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        ++drawn;
    }
};

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Whether the canvas holds more than its clear colour (the draw drew something).
bool canvasDrawn(plat::desktop::Desktop& desktop) {
    std::vector<uint8_t> rgb;
    if (!desktop.window().readCanvas(rgb)) return false;
    size_t other = 0;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
        if (rgb[i] != 12 || rgb[i + 1] != 14 || rgb[i + 2] != 24) ++other;
    return other > rgb.size() / 30;
}

// Writes the canvas as DIR/name.png when asked.
void shoot(plat::desktop::Desktop& desktop, const char* name) {
    if (gShots.empty()) return;
    std::vector<uint8_t> rgb;
    std::string error;
    const std::string path = gShots + "/" + name + ".png";
    if (!desktop.window().readCanvas(rgb) || !plat::desktop::writePng(path, rgb, plat::desktop::Window::kCanvasWidth,
                                                                      plat::desktop::Window::kCanvasHeight, &error))
        std::fprintf(stderr, "bench_window_frame: %s not written %s\n", path.c_str(), error.c_str());
}

// The game's draw allocates nothing once its texts were laid out: a measured draw that does is
// a fault, not a figure.
std::string allocationFault(const Frames& f) {
    if (f.drawAllocs == 0) return {};
    return "a measured draw allocated: " + std::to_string(f.drawAllocs) + " allocations in " +
           std::to_string(f.drawn - kWarmDraws) + " draws";
}

void report(benchmark::State& state, const Frames& f) {
    state.counters["frame_ms"] = median(f.frameMs);
    state.counters["draw_ms"] = median(f.drawMs);
    state.counters["cpu_ms"] = median(f.cpuMs);
    const int counted = f.drawn - kWarmDraws;
    state.counters["allocs_per_draw"] = counted > 0 ? static_cast<double>(f.drawAllocs) / counted : 0;
    state.counters["kept_steps"] = median(f.keptSteps);
    state.counters["kept_share"] = f.drawn > 0 ? static_cast<double>(f.overKept) / f.drawn : 0;
}

std::string folderFor(const char* what) {
    std::string folder =
        (std::filesystem::temp_directory_path() / (std::string("herofight-") + what + "-XXXXXX")).string();
    if (!::mkdtemp(folder.data())) return {};
    return folder;
}

std::unique_ptr<plat::desktop::Desktop> openWindow(benchmark::State& state) {
    auto desktop = DesktopRun::open({.vsync = false, .sound = false, .width = 1920, .height = 1080});
    if (!desktop) {
        state.SkipWithError("no window (a display is needed: bench/window_frame.sh)");
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(desktop->window().renderer(), &info) == 0) state.SetLabel(info.name);
    desktop->setDrawing(false);
    return desktop;
}

void BM_WindowHome(benchmark::State& state) {
    const std::string folder = folderFor("window");
    plat::Log::setQuiet(true);
    plat::testing::resetProcessStatics();
    plat::Application::setDataPath(folder);
    GameTables::current();
    GameScenes::registerTemplates();
    Utils::SetDataBool(HomeMenu::kTutorialKey, true);
    Frames f;
    std::string fault;
    {
        auto desktop = openWindow(state);
        if (!desktop) return;
        plat::Engine engine;
        engine.system<plat::CameraSystem>().setRecording(false);
        GameScenes::registerScenes(engine.scenes());
        desktop->attach(engine);
        std::FILE* sink = std::fopen("/dev/null", "w");
        ScreenWalk walk({.out = sink}, 30);
        const bool home = walk.home();
        for (auto _ : state) {
            if (!home) break;
            bool drawnOk = false;
            for (int i = 1; i <= kMeasuredFrames; ++i) {
                walk.step();
                if (i < kMeasuredFrames) {
                    f.draw(*desktop);
                    continue;
                }
                f.draw(*desktop, [&] {
                    drawnOk = canvasDrawn(*desktop);
                    shoot(*desktop, "home");
                });
            }
            if (!drawnOk) fault = "the home screen's draw drew nothing";
        }
        std::fclose(sink);
        if (!home) fault = "the home screen was not reached";
    }
    if (fault.empty()) fault = allocationFault(f);
    if (!fault.empty()) state.SkipWithError(fault.c_str());
    report(state, f);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

void BM_WindowFight(benchmark::State& state) {
    const std::string folder = folderFor("window");
    plat::Log::setQuiet(true);
    plat::testing::resetProcessStatics();
    plat::Application::setDataPath(folder);
    GameTables::current();
    HeadlessFight::prepare();
    Frames f;
    std::string fault;
    {
        auto desktop = openWindow(state);
        if (!desktop) return;
        for (auto _ : state) {
            plat::Engine engine;
            engine.system<plat::CameraSystem>().setRecording(false);
            desktop->attach(engine);
            int frame = 0;
            bool drawnOk = false;
            const auto report = HeadlessFight::run(engine, HeadlessFight::Options{}, [&] {
                ++frame;
                if (frame <= 180 || frame > 180 + kMeasuredFrames) return;
                if (frame < 180 + kMeasuredFrames) {
                    f.draw(*desktop);
                    return;
                }
                f.draw(*desktop, [&] {
                    drawnOk = canvasDrawn(*desktop);
                    shoot(*desktop, "fight");
                });
            });
            if (report.frames <= 180 + kMeasuredFrames) fault = "the fight ended before the measured frames";
            if (!drawnOk) fault = "the fight's draw drew nothing";
            if (auto* phases = engine.findSystem<plat::desktop::DesktopPhases>()) phases->bind(nullptr);
        }
    }
    if (fault.empty()) fault = allocationFault(f);
    if (!fault.empty()) state.SkipWithError(fault.c_str());
    report(state, f);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

BENCHMARK(BM_WindowHome)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowFight)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with("--shots=")) {
            gShots = argv[i] + 8;
            for (int k = i; k + 1 < argc; ++k) argv[k] = argv[k + 1];
            --argc;
            --i;
        }
    SDL_GetMemoryFunctions(&gMalloc, &gCalloc, &gRealloc, &gFree);
    SDL_SetMemoryFunctions(countedMalloc, countedCalloc, countedRealloc, countedFree);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
