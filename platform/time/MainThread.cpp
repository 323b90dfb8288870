#include "platform/time/MainThread.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace plat {
namespace {
struct Delayed {
    int frames;
    std::function<void()> fn;
};
std::mutex gMutex;
std::vector<std::function<void()>> gPosted;
std::vector<std::function<void()>> gRunning;
std::vector<Delayed> gDelayed;
// Posted and delayed calls not yet run, so that a frame with none takes no lock.
std::atomic<size_t> gPending{0};
}  // namespace

void MainThread::post(std::function<void()> fn) {
    std::lock_guard lock(gMutex);
    gPosted.push_back(std::move(fn));
    gPending.fetch_add(1, std::memory_order_release);
}

void MainThread::postAfterFrames(int frames, std::function<void()> fn) {
    std::lock_guard lock(gMutex);
    gDelayed.push_back({frames < 1 ? 1 : frames, std::move(fn)});
    gPending.fetch_add(1, std::memory_order_release);
}

void MainThread::drain() {
    // A call posted meanwhile by another thread runs at the next drain, as one posted just after.
    if (gPending.load(std::memory_order_acquire) == 0) return;
    {
        std::lock_guard lock(gMutex);
        for (size_t i = 0; i < gDelayed.size();) {
            if (--gDelayed[i].frames <= 0) {
                gPosted.push_back(std::move(gDelayed[i].fn));
                gDelayed.erase(gDelayed.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
        if (gPosted.empty()) return;
        gRunning.swap(gPosted);
        gPending.fetch_sub(gRunning.size(), std::memory_order_relaxed);
    }
    for (auto& fn : gRunning) fn();
    gRunning.clear();
}

void MainThread::clear() {
    std::lock_guard lock(gMutex);
    gPosted.clear();
    gDelayed.clear();
    gPending.store(0, std::memory_order_relaxed);
}

}  // namespace plat
