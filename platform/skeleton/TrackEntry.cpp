/*
 * Copies of a handle share one State, which holds the listeners that each completion calls.
 */
#include "platform/skeleton/TrackEntry.h"

namespace plat {

const std::string& TrackEntry::animationName() const {
    static const std::string none;
    return s_ ? s_->name : none;
}

int TrackEntry::onComplete(std::function<void()> fn) {
    if (!s_ || !fn) return 0;
    int id = s_->nextId++;
    s_->listeners.push_back({id, std::move(fn), false});
    return id;
}

void TrackEntry::removeListener(int id) {
    if (!s_) return;
    // Marking instead of erasing keeps the indices steady when a listener removes itself or
    // another during complete().
    for (auto& l : s_->listeners)
        if (l.id == id) l.removed = true;
}

void TrackEntry::State::complete() {
    ++completions;
    const size_t n = listeners.size();  // listeners added meanwhile wait for the next completion
    for (size_t i = 0; i < n; ++i) {
        if (listeners[i].removed || !listeners[i].fn) continue;
        // The function is moved out while it runs, because a listener it adds may reallocate the
        // vector and move the slot.
        std::function<void()> fn = std::move(listeners[i].fn);
        fn();
        listeners[i].fn = std::move(fn);
    }
    std::erase_if(listeners, [](const Listener& l) { return l.removed; });
}

}  // namespace plat
