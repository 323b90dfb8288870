#pragma once
// Work that completes over several frames (a scene load, an asset load): progress in [0, 1]
// and a done flag, read by polling or by awaiting it in a routine.
#include <functional>
#include <vector>

namespace plat {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // Holds the final step (a scene's activation) while false; progress stops at 0.9.
    bool allowActivation() const { return allowActivation_; }
    void setAllowActivation(bool allow) { allowActivation_ = allow; }
    // Called once when done (at once if already done).
    void onCompleted(std::function<void()> fn) {
        if (done_)
            fn();
        else
            completed_.push_back(std::move(fn));
    }

    void setProgress(float p) { progress_ = p; }
    void complete() {
        if (done_) return;
        progress_ = 1;
        done_ = true;
        auto listeners = std::move(completed_);
        for (auto& fn : listeners) fn();
    }

private:
    float progress_ = 0;
    bool done_ = false;
    bool allowActivation_ = true;
    std::vector<std::function<void()>> completed_;
};

}  // namespace plat
