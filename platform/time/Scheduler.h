#pragma once
// Runs routines and delayed calls. Due items of a frame run in phase 6, ordered by the game
// time at which they fell due, then by start order; fixed-step waits resume after each fixed
// step, end-of-frame waits in phase 11. No wait resumes in the frame it began, except
// end-of-frame waits.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/Routine.h"

namespace plat {

class Behaviour;

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    static Scheduler& current();
    static Scheduler* currentOrNull();

    uint64_t frame() const;
    double gameTime() const;
    double realTime() const;
    uint64_t fixedSteps() const;

    RoutineHandle start(Behaviour& owner, Routine routine);
    void stop(RoutineHandle handle);
    void stopAll(Behaviour& owner);
    bool isRunning(RoutineHandle handle) const;
    size_t routineCount() const { return liveRoutines_; }

    void invoke(Behaviour& owner, std::string name, float delaySeconds, std::function<void()> fn);
    // An empty name cancels / asks about every delayed call of the owner.
    void cancelInvoke(Behaviour& owner, std::string_view name);
    bool isInvoking(const Behaviour& owner, std::string_view name) const;

    void runDue();
    void runFixedStepWaits();
    void runEndOfFrame();

private:
    // A nested routine becomes (and on its end stops being) the step its entry resumes.
    friend class Routine;
    void setLeaf(uint32_t entry, Routine::Handle h);

    struct Entry {
        Routine::Handle root{};
        Routine::Handle leaf{};
        Behaviour* owner = nullptr;
        uint32_t id = 0;  // 0 = free slot
        uint64_t seq = 0;
        bool running = false;
        bool stopped = false;
        int8_t waitingIn = -1;  // the phase counted in waiting_ while suspended on a wait
    };
    struct Call {
        Behaviour* owner = nullptr;
        std::string name;
        std::function<void()> fn;
        double due = 0;
        uint64_t frame = 0;
        uint64_t seq = 0;
        uint32_t id = 0;
    };
    struct Due {
        double time;
        uint64_t seq;
        bool isCall;
        uint32_t index;
        uint32_t id;
    };

    void resume(uint32_t index);
    void release(uint32_t index);
    void collect(WaitPhase phase);
    void countWaiting(Entry& e, int8_t phase);

    static constexpr int kWaitPhases = 3;

    std::vector<Entry> entries_;
    std::vector<uint32_t> freeEntries_;
    std::vector<Call> calls_;
    std::vector<uint32_t> freeCalls_;
    std::vector<Due> due_;
    uint32_t nextId_ = 1;
    uint64_t nextSeq_ = 1;
    size_t liveRoutines_ = 0;
    // Routines suspended on a wait of each phase: a phase none waits in is not scanned.
    uint32_t waiting_[kWaitPhases] = {};
    size_t liveCalls_ = 0;  // delayed calls not yet run or cancelled
    // No delayed call falls due before this game time (the earliest due of those waiting when
    // they were last scanned, lowered by each new one; a cancel leaves it as it is), so a frame
    // before it scans none.
    double nextCallDue_ = kNoCallDue;
    static constexpr double kNoCallDue = 1e300;
};

}  // namespace plat
