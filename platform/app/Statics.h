#pragma once
// Process-wide statics: every holder registers how to go back to its start-up value, so a
// test can "restart the process" and keep only what the store saved.
#include <functional>
#include <utility>

namespace plat {

class Statics {
public:
    // Registers a reset; returns a token for removal (holders with static storage never remove).
    static int add(std::function<void()> reset);
    // Runs every reset, in registration order.
    static void resetAll();
};

// A value with static storage that goes back to its initial value on a restart.
template <class T>
class ProcessStatic {
public:
    template <class... A>
    explicit ProcessStatic(A&&... initial) : initial_(std::forward<A>(initial)...), value_(initial_) {
        Statics::add([this] { value_ = initial_; });
    }
    ProcessStatic(const ProcessStatic&) = delete;
    ProcessStatic& operator=(const ProcessStatic&) = delete;

    ProcessStatic& operator=(const T& v) {
        value_ = v;
        return *this;
    }
    operator T&() { return value_; }
    operator const T&() const { return value_; }
    T& get() { return value_; }
    const T& get() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    T initial_;
    T value_;
};

}  // namespace plat
