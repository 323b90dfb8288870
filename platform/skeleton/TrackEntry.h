#pragma once
// One animation set on a track of a figure. It completes when its time reaches the animation's
// length: once when not looping, at the end of every cycle when looping. An entry replaced by
// another animation on its track (or cleared) stops there and never completes. An empty entry
// (a failed set) reads as nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class TrackEntry {
public:
    TrackEntry() = default;

    explicit operator bool() const { return static_cast<bool>(s_); }
    const std::string& animationName() const;
    float duration() const { return s_ ? s_->duration : 0.f; }
    bool loop() const { return s_ && s_->loop; }
    int trackIndex() const { return s_ ? s_->track : -1; }
    // Seconds played on its track.
    float trackTime() const { return s_ ? static_cast<float>(s_->time) : 0.f; }
    // Completions so far (cycles when looping).
    int completions() const { return s_ ? s_->completions : 0; }
    bool isComplete() const { return completions() > 0; }
    // Still playing on its track: not replaced or cleared.
    bool isCurrent() const { return s_ && s_->current; }
    // Called at every completion; returns an id for removeListener.
    int onComplete(std::function<void()> fn);
    void removeListener(int id);

    bool operator==(const TrackEntry& o) const { return s_ == o.s_; }

private:
    friend class AnimationState;
    struct Listener {
        int id;
        std::function<void()> fn;
        bool removed;
    };
    struct State {
        std::string name;
        float duration = 0;
        bool loop = false;
        int track = 0;
        double time = 0;
        int completions = 0;
        bool current = true;
        std::vector<Listener> listeners;
        int nextId = 1;
        // Counts a completion and calls the listeners (without copying them, so a looping
        // entry's cycles allocate nothing).
        void complete();
    };
    explicit TrackEntry(std::shared_ptr<State> s) : s_(std::move(s)) {}
    std::shared_ptr<State> s_;
};

}  // namespace plat
