// One frame of 1,000 running tweens: endless moves, scales and float tweens, and bouncing
// sequences like the story map's arrow. allocs_per_frame must be 0 once they run.
#include <benchmark/benchmark.h>

#include <vector>

#include "alloc_counter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

namespace {

namespace tween = plat::tween;

void BM_Tweens(benchmark::State& state) {
    plat::Engine engine;
    // Sized once and never grown: the float tweens below keep raw pointers to its elements, which
    // a reallocation would leave dangling.
    std::vector<float> values(200, 0.f);
    // A sequence counts as one here, not as its four moves: 500 + 200 + 200 + 100 = 1,000.
    int made = 0;
    for (int i = 0; i < 500; ++i, ++made) {
        plat::Transform& t = plat::GameObject::create("mover")->transform();
        // Durations run from 0.5 s to 0.999 s, so the loop ends spread over many frames instead of
        // falling together.
        tween::moveX(t, 10, 0.5f + 0.001f * static_cast<float>(i)).setLoops(-1).setEase(plat::Ease::InOutSine);
    }
    for (int i = 0; i < 200; ++i, ++made) {
        plat::Transform& t = plat::GameObject::create("pulse")->transform();
        // The last delay is 199 * 0.01 = 1.99 s, just inside the 2 s of warm-up; more tweens or
        // longer delays need more warm-up frames.
        tween::scale(t, 1.5f, 0.3f).setLoops(-1).setDelay(0.01f * static_cast<float>(i));
    }
    for (int i = 0; i < 200; ++i, ++made) {
        float* v = &values[static_cast<size_t>(i)];
        // The float's own address is the key, so each of these tweens has a distinct target.
        tween::to([v] { return *v; }, [v](float x) { *v = x; }, 1, 0.7f, plat::TweenTarget::key(v)).setLoops(-1);
    }
    for (int i = 0; i < 100; ++i, ++made) {
        plat::Transform& t = plat::GameObject::create("arrow")->transform();
        tween::sequence()
            .append(tween::localMoveY(t, 75, 1))
            .append(tween::localMoveY(t, 55, 1))
            .append(tween::localMoveY(t, 75, 1))
            .append(tween::localMoveY(t, 55, 1))
            .setLoops(-1);
    }
    for (int i = 0; i < 120; ++i) engine.frame(1.f / 60.f);  // every tween started, every sequence looped

    uint64_t frames = 0;
    // Read after the warm-up, which leaves out the allocations of creating and starting the
    // tweens.
    uint64_t before = benchAllocCount();
    for (auto _ : state) {
        engine.frame(1.f / 60.f);
        ++frames;
    }
    uint64_t allocs = benchAllocCount() - before;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
    state.counters["tweens"] = static_cast<double>(made);
    state.counters["running"] = static_cast<double>(engine.system<plat::TweenSystem>().activeCount());
    // Every tween loops endlessly, so none should finish; a count of zero means the timed frames
    // had no tween work to measure.
    if (engine.system<plat::TweenSystem>().activeCount() == 0) state.SkipWithError("no tween is running");
}
BENCHMARK(BM_Tweens);

}  // namespace

BENCHMARK_MAIN();
