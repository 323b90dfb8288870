#include "platform/time/MainThread.h"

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
}  // namespace

void MainThread::post(std::function<void()> fn) {
    std::lock_guard lock(gMutex);
    gPosted.push_back(std::move(fn));
}

void MainThread::postAfterFrames(int frames, std::function<void()> fn) {
    std::lock_guard lock(gMutex);
    gDelayed.push_back({frames < 1 ? 1 : frames, std::move(fn)});
}

void MainThread::drain() {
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
    }
    for (auto& fn : gRunning) fn();
    gRunning.clear();
}

void MainThread::clear() {
    std::lock_guard lock(gMutex);
    gPosted.clear();
    gDelayed.clear();
}

}  // namespace plat
