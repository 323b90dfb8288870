#pragma once
// Routines are C++20 coroutines started on a behaviour:
//     plat::Routine Foo() { co_await plat::wait::seconds(1); ... }
//     startRoutine(Foo());
// The first step runs inside startRoutine; later steps resume on the waits below. A routine
// may co_await another Routine, which runs as part of it. Write routines as member functions
// or free functions taking arguments by value; across a wait hold engine objects by Ref.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace plat {

class Scheduler;
class AsyncOperation;

// Which frame phase resumes a wait.
enum class WaitPhase { Routines, FixedStep, EndOfFrame };

// What a suspended routine waits on; lives in the coroutine frame while suspended.
class WaitState {
public:
    virtual ~WaitState() = default;
    virtual WaitPhase phase() const { return WaitPhase::Routines; }
    // Due now? (Never in the frame the wait began, but for end-of-frame waits.)
    virtual bool ready(const Scheduler& s) const = 0;
    // Game-time at which it fell due, for ordering; "now" for waits not on game time.
    virtual double dueTime(const Scheduler& s) const;
    // Called as the routine suspends on it.
    virtual void begin(const Scheduler&) {}
    uint64_t startFrame = 0;
};

struct RoutineHandle {
    uint32_t index = 0;
    uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        Scheduler* scheduler = nullptr;
        uint32_t entry = 0;
        Handle parent{};
        const WaitState* waiting = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it as a part of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle_{};
};

namespace detail {
void suspendOn(Routine::Handle h, WaitState& wait);
}

namespace wait {

// The awaiter every wait kind shares: records itself as what the routine waits on.
template <class State>
class Awaiter : public State {
public:
    explicit Awaiter(State s) : State(std::move(s)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { detail::suspendOn(h, *this); }
    void await_resume() const noexcept {}
};

class SecondsState : public WaitState {
public:
    explicit SecondsState(float s, bool real) : seconds(s), realTime(real) {}
    bool ready(const Scheduler& s) const override;
    double dueTime(const Scheduler& s) const override;
    void begin(const Scheduler& s) override;
    float seconds;
    bool realTime;
    double due = 0;
};

class NextFrameState : public WaitState {
public:
    bool ready(const Scheduler& s) const override;
};

class EndOfFrameState : public WaitState {
public:
    WaitPhase phase() const override { return WaitPhase::EndOfFrame; }
    bool ready(const Scheduler&) const override { return true; }
};

class FixedStepState : public WaitState {
public:
    WaitPhase phase() const override { return WaitPhase::FixedStep; }
    bool ready(const Scheduler& s) const override;
    void begin(const Scheduler& s) override;
    uint64_t afterStep = 0;
};

class UntilState : public WaitState {
public:
    explicit UntilState(std::function<bool()> p) : predicate(std::move(p)) {}
    bool ready(const Scheduler& s) const override;
    std::function<bool()> predicate;
};

class OperationState : public WaitState {
public:
    explicit OperationState(std::shared_ptr<const AsyncOperation> o) : op(std::move(o)) {}
    bool ready(const Scheduler& s) const override;
    std::shared_ptr<const AsyncOperation> op;
};

// Wait descriptions: cheap values that can be kept and awaited again; each co_await makes
// a fresh awaiter, so one cached wait serves any number of routines.
struct Seconds {
    float value;
    bool realTime = false;
    Awaiter<SecondsState> operator co_await() const { return Awaiter<SecondsState>(SecondsState(value, realTime)); }
};
struct NextFrame {
    Awaiter<NextFrameState> operator co_await() const { return Awaiter<NextFrameState>(NextFrameState{}); }
};
struct EndOfFrame {
    Awaiter<EndOfFrameState> operator co_await() const { return Awaiter<EndOfFrameState>(EndOfFrameState{}); }
};
struct FixedStep {
    Awaiter<FixedStepState> operator co_await() const { return Awaiter<FixedStepState>(FixedStepState{}); }
};
struct Until {
    std::function<bool()> predicate;
    Awaiter<UntilState> operator co_await() const { return Awaiter<UntilState>(UntilState(predicate)); }
};
struct Operation {
    std::shared_ptr<const AsyncOperation> op;
    Awaiter<OperationState> operator co_await() const { return Awaiter<OperationState>(OperationState(op)); }
};

// Game seconds: waits while the time scale is 0.
inline Seconds seconds(float s) { return {s, false}; }
// Unscaled seconds: counts on at time scale 0.
inline Seconds realSeconds(float s) { return {s, true}; }
inline NextFrame nextFrame() { return {}; }
inline EndOfFrame endOfFrame() { return {}; }
inline FixedStep fixedStep() { return {}; }
inline Until until(std::function<bool()> predicate) { return {std::move(predicate)}; }
inline Operation operation(std::shared_ptr<const AsyncOperation> op) { return {std::move(op)}; }

}  // namespace wait
}  // namespace plat
