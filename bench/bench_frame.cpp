// One frame of a scene of 200 updating behaviours and 50 routines waiting on game time.
// allocs_per_frame must be 0 in steady state.
#include <benchmark/benchmark.h>

#include <vector>

#include "alloc_counter.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/time/Engine.h"
#include "platform/time/Time.h"

namespace {

// Each update writes the transform, so no frame is free of movement work. At 1/60 s a frame x
// grows by about 0.0083; past 10 it jumps to -10, so it stays bounded however many iterations run.
class Mover : public plat::Behaviour {
protected:
    void update() override {
        auto p = transform().localPosition();
        p.x += 0.5f * plat::Time::deltaTime();
        if (p.x > 10) p.x = -10;
        transform().setLocalPosition(p);
    }
};

class Waiter : public plat::Behaviour {
public:
    int ticks = 0;

protected:
    void onStart() override { startRoutine(loop()); }
    plat::Routine loop() {
        // Built once and awaited again on each pass. At 60 frames a second 0.25 s is about 15
        // frames, and the nextFrame below adds one more before the next wait starts.
        const plat::wait::Seconds wait = plat::wait::seconds(0.25f);
        for (;;) {
            co_await wait;
            ++ticks;
            co_await plat::wait::nextFrame();
        }
    }
};

void BM_Frame(benchmark::State& state) {
    plat::Engine engine;
    for (int i = 0; i < 200; ++i) plat::GameObject::create("mover")->addComponent<Mover>();
    // Raw pointers to the components, read again after the timed loop, so the waiters must stay
    // alive until then.
    std::vector<const Waiter*> waiters;
    for (int i = 0; i < 50; ++i) waiters.push_back(&plat::GameObject::create("waiter")->addComponent<Waiter>());
    for (int i = 0; i < 120; ++i) engine.frame(1.f / 60.f);  // warm up: starts, first waits

    const auto ticks = [&waiters] {
        int n = 0;
        for (const Waiter* w : waiters) n += w->ticks;
        return n;
    };
    // Taken after the warm-up, whose 120 frames are 2 s of game time and already woke the
    // routines; only wakes from the timed frames count in the check below.
    const int ticksBefore = ticks();
    uint64_t frames = 0;
    uint64_t before = benchAllocCount();
    for (auto _ : state) {
        engine.frame(1.f / 60.f);
        ++frames;
    }
    // Read before the counters are filled, because adding named counters can itself allocate.
    uint64_t allocs = benchAllocCount() - before;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
    state.counters["behaviours"] = static_cast<double>(engine.world().behaviourCount());
    state.counters["routines"] = static_cast<double>(engine.scheduler().routineCount());
    // Over a quarter of a second of frames every waiting routine must have woken.
    if (frames >= 30 && ticks() - ticksBefore < 50) state.SkipWithError("the routines did not run");
}
BENCHMARK(BM_Frame);

}  // namespace

BENCHMARK_MAIN();
