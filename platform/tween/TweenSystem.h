#pragma once
// Runs every tween in the frame's tween phase (7), in creation order. Rules:
// - Game-time tweens advance by Time::deltaTime() and stand still at time scale 0; tweens with
//   setUpdate(true) advance by the unscaled frame step.
// - A tween made before the tween phase of a frame (in update, a routine, between frames) first
//   advances in that frame's phase; one made inside the phase (in a completion) in the next.
// - Start values are read when the tween starts, after its delay.
// - A completion runs after the final value is written, inside the tween phase.
// - A tween whose target was destroyed is dropped silently: no more writes, no callbacks.
// - kill never completes unless asked; isTweening counts paused and delayed tweens.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/time/EngineSystem.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenDriver.h"
#include "platform/tween/TweenTarget.h"

namespace plat {

class TweenSystem : public EngineSystem {
public:
    static constexpr SystemOrder kOrder = SystemOrder::Tweens;

    TweenSystem();
    ~TweenSystem() override;

    // The current engine's tween system, made on first use.
    static TweenSystem& current();

    Tween create(std::unique_ptr<TweenDriver> driver, float duration, TweenTarget target);
    // The same with the driver built in the tween's own slot (no allocation for the drivers
    // of the tween makers).
    template <class D, class... A>
    Tween create(float duration, TweenTarget target, A&&... args) {
        const uint32_t index = allocate(Kind::Property);
        slots_[index].driver.emplace<D>(std::forward<A>(args)...);
        return open(index, duration, target);
    }
    Sequence createSequence();

    // Per target; each returns how many tweens it acted on. Tweens inside a sequence count
    // through their sequence.
    int kill(const TweenTarget& target, bool complete = false);
    bool isTweening(const TweenTarget& target) const;
    int pause(const TweenTarget& target);
    int play(const TweenTarget& target);
    int togglePause(const TweenTarget& target);
    // Tweens not yet finished (running, delayed or paused), sequences counted once.
    int activeCount() const;

    void tweens() override;

private:
    friend class Tween;
    friend class Sequence;

    static constexpr uint32_t kNoParent = 0xffffffffu;
    enum class Kind : uint8_t { Property, Sequence, Callback };

    // Owns a slot's driver: in the slot when it fits, else on the heap. Slots never move
    // (they live in a deque), so a driver built in one stays where it is.
    class DriverBox {
    public:
        static constexpr size_t kInlineBytes = 96;
        DriverBox() = default;
        DriverBox(const DriverBox&) = delete;
        DriverBox& operator=(const DriverBox&) = delete;
        ~DriverBox() { reset(); }
        template <class D, class... A>
        void emplace(A&&... args) {
            reset();
            if constexpr (sizeof(D) <= kInlineBytes && alignof(D) <= alignof(std::max_align_t)) {
                driver_ = ::new (static_cast<void*>(storage_)) D(std::forward<A>(args)...);
                inline_ = true;
            } else {
                driver_ = new D(std::forward<A>(args)...);
            }
        }
        void adopt(std::unique_ptr<TweenDriver> d) {
            reset();
            driver_ = d.release();
        }
        void reset() {
            TweenDriver* d = driver_;
            driver_ = nullptr;
            if (!d) return;
            if (inline_) {
                d->~TweenDriver();
            } else {
                delete d;
            }
            inline_ = false;
        }
        TweenDriver* operator->() const { return driver_; }
        explicit operator bool() const { return driver_ != nullptr; }

    private:
        alignas(std::max_align_t) unsigned char storage_[kInlineBytes];
        TweenDriver* driver_ = nullptr;
        bool inline_ = false;
    };

    struct Child {
        uint32_t index;
        double start;
        double span;
    };
    struct Slot {
        uint32_t serial = 0;  // 0: free
        Kind kind = Kind::Property;
        TweenTarget target;
        DriverBox driver;
        Callback onUpdate;
        Callback onComplete;
        double duration = 0;
        double delay = 0;
        Ease ease = kDefaultEase;
        int loops = 1;
        bool unscaled = false;
        bool autoKill = true;
        double position = 0;
        int cycle = 0;
        bool started = false;
        bool paused = false;
        bool completed = false;
        bool killed = false;
        uint32_t parent = kNoParent;
        std::vector<Child> children;
        double lastStart = 0;
    };
    struct Entry {
        uint32_t index;
        uint32_t serial;
    };

    uint32_t allocate(Kind kind);
    Tween open(uint32_t index, float duration, TweenTarget target);
    Slot* find(uint32_t index, uint32_t serial);
    Slot* findOpen(const Tween& t);  // valid and not killed

    void gotoTime(uint32_t index, double position);
    void finishChildren(uint32_t index);
    void rewindSlot(uint32_t index);
    void completeNow(uint32_t index);
    void fire(uint32_t index, bool complete);
    bool aliveDeep(uint32_t index) const;
    bool matches(uint32_t index, const TweenTarget& target) const;
    bool timingLocked(const Slot& s) const;
    void place(Sequence& seq, Tween child, bool join);
    void release(uint32_t index);
    void compact();
    void finishIfDone(uint32_t index);

    std::deque<Slot> slots_;
    std::vector<uint32_t> free_;
    std::vector<Entry> order_;
    // A phase in which no tween was open (each finished, killed or driven by its sequence)
    // finds the same in the next one unless a tween was made or reached through a handle or a
    // target since: that phase is left out.
    bool idle_ = false;
    bool touched_ = true;
};

}  // namespace plat
