#include "platform/mobile/Ad.h"

#include <atomic>

#include "platform/time/MainThread.h"

namespace plat::mobile {

// The listener and a count of hookings; a queued event carries the count of its moment and is
// dropped when the ad was hooked again, unhooked or destroyed since.
struct Ad::Hook {
    AdListener listener;
    std::atomic<uint64_t> generation{0};
};

Ad::Ad(Kind kind, std::string unitId) : kind_(kind), unitId_(std::move(unitId)), hook_(std::make_shared<Hook>()) {}

Ad::~Ad() { unhook(); }

void Ad::hook(AdListener listener) {
    hook_->generation.fetch_add(1);
    hook_->listener = std::move(listener);
}

void Ad::unhook() {
    hook_->generation.fetch_add(1);
    hook_->listener = nullptr;
}

void Ad::raise(AdEventInfo info) {
    std::weak_ptr<Hook> weak = hook_;
    const uint64_t generation = hook_->generation.load();
    MainThread::post([weak, generation, info = std::move(info)] {
        auto hook = weak.lock();
        if (!hook || hook->generation.load() != generation || !hook->listener) return;
        AdListener listener = hook->listener;  // a listener may replace or unhook the ad
        listener(info);
    });
}

}  // namespace plat::mobile
