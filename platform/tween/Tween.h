#pragma once
// A handle to a running tween (see TweenSystem). Cheap to copy; once the tween is killed or has
// completed and been removed, every call on the handle does nothing and the queries read false.
//
//     tween::scale(counter, {1.1f, 1.1f, 1.1f}, 1).setEase(Ease::OutElastic).onComplete([ref] {...});
//
// Setters return the handle so they chain. Timing (delay, loops) is fixed once the tween has
// started or has been placed in a sequence.
#include <cstdint>

#include "platform/core/Callback.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenTarget.h"

namespace plat {

class Tween {
public:
    Tween() = default;

    // Not killed: running, waiting out its delay, paused, or kept after completing
    // (setAutoKill(false)).
    bool isActive() const;
    explicit operator bool() const { return isActive(); }
    // Active, not paused and not complete.
    bool isPlaying() const;
    bool isComplete() const;
    // Seconds of one cycle, without the delay; a sequence's whole timeline.
    float duration() const;

    Tween& setDelay(float seconds);
    Tween& setEase(Ease ease);
    // Number of cycles; -1 repeats without end (each cycle restarts from the start value).
    Tween& setLoops(int loops);
    // True: runs on unscaled time (a tween that drives the time scale itself); false (the
    // default): game time, frozen at time scale 0.
    Tween& setUpdate(bool unscaled);
    // False keeps the tween after it completes, so it can be rewound or restarted.
    Tween& setAutoKill(bool autoKill);
    // Called after each value write.
    Tween& onUpdate(Callback fn);
    // Called once, after the final value is written.
    Tween& onComplete(Callback fn);

    void pause();
    void play();
    void togglePause();
    // Stops it where it is; with complete, first writes the final value and runs onComplete.
    void kill(bool complete = false);
    // Writes the final value and runs onComplete now.
    // Back to the start values, paused; restart() also plays (the delay runs again).
    void rewind();

    bool operator==(const Tween&) const = default;

protected:
    friend class TweenSystem;
    Tween(uint32_t index, uint32_t serial) : index_(index), serial_(serial) {}
    uint32_t index_ = 0;
    uint32_t serial_ = 0;
};

}  // namespace plat
