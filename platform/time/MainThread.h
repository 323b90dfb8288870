#pragma once
// The main-thread queue: work posted from any thread (service answers) runs at the start of
// a frame, in posting order. Work may also be held for a number of frames.
#include <functional>

namespace plat {

class MainThread {
public:
    // Thread-safe; runs in phase 1 of the next frame.
    static void post(std::function<void()> fn);
    // Main thread only; runs in phase 1 once the given number of frames have started
    // (0 or 1: the next frame).
    static void postAfterFrames(int frames, std::function<void()> fn);

    // Driven by the engine.
    static void drain();
    static void clear();
};

}  // namespace plat
