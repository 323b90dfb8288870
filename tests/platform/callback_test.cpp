/*
 * Passes callables through plat::Callback and checks that they are called, moved and destroyed the
 * right number of times. Probe counts its live instances, and one shared routine takes a small and
 * a large probe through the same moves. The other tests cover empty sources and captures that
 * cannot be copied.
 */
#include "platform/core/Callback.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

namespace {

// Counts live copies, so a leak or a double destruction shows.
struct Probe {
    static inline int alive = 0;
    int* calls;
    explicit Probe(int* c) : calls(c) { ++alive; }
    Probe(const Probe& o) : calls(o.calls) { ++alive; }
    // A moved-from probe still counts as alive until it is destroyed, so a move that forgets to
    // destroy its source leaves the count one too high.
    Probe(Probe&& o) noexcept : calls(o.calls) { ++alive; }
    ~Probe() { --alive; }
    void operator()() const { ++*calls; }
};

struct BigProbe : Probe {
    using Probe::Probe;
    std::array<char, 200> padding{};  // too big to stay inline
};

// `make` builds a new probe on the given counter. The callable goes from a to b to c, called once
// in b and once in c, which gives the 2 expected at the end.
template <class F>
void movedCalledAndFreed(F make) {
    int calls = 0;
    {
        plat::Callback a = make(&calls);
        ASSERT_TRUE(a);
        plat::Callback b = std::move(a);
        EXPECT_FALSE(a);
        b();
        plat::Callback c;
        c = std::move(b);
        c();
        EXPECT_EQ(Probe::alive, 1);
        c = nullptr;
        EXPECT_FALSE(c);
        EXPECT_EQ(Probe::alive, 0);
        // Refilled and never called: this probe is there for the destructor of c to free at the
        // end of the scope.
        c = make(&calls);
    }
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Probe::alive, 0);
}

TEST(Callback, SmallAndLargeCallablesMoveCallAndFreeOnce) {
    movedCalledAndFreed([](int* calls) { return Probe(calls); });
    movedCalledAndFreed([](int* calls) { return BigProbe(calls); });
}

TEST(Callback, EmptyFunctionsAndNullPointersMakeAnEmptyCallback) {
    EXPECT_FALSE(plat::Callback(std::function<void()>{}));
    void (*none)() = nullptr;
    EXPECT_FALSE(plat::Callback(none));
    int calls = 0;
    plat::Callback wrapped(std::function<void()>([&] { ++calls; }));
    ASSERT_TRUE(wrapped);
    wrapped();
    EXPECT_EQ(calls, 1);
}

TEST(Callback, MoveOnlyCapturesAreKept) {
    auto owned = std::make_unique<int>(41);
    int seen = 0;
    // std::function needs a copyable callable and would reject this capture, so Callback must take
    // it by move alone.
    plat::Callback cb([p = std::move(owned), &seen] { seen = ++*p; });
    plat::Callback moved = std::move(cb);
    moved();
    EXPECT_EQ(seen, 42);
}

}  // namespace
