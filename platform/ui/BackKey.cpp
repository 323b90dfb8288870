/*
 * Turns queued back key presses into a key state that lasts one frame. press() only counts;
 * input() must run to make a press visible to wentDown() and consume().
 */
#include "platform/ui/BackKey.h"

#include "platform/time/Engine.h"
#include "platform/time/Time.h"

namespace plat::ui {

BackKey& BackKey::instance() { return Engine::current().system<BackKey>(); }

void BackKey::press() { ++instance().pending_; }

bool BackKey::wentDown() {
    BackKey& k = instance();
    // The frame check ends a press as soon as the frame count moves on, even before the next
    // input() clears down_.
    return k.down_ && k.downFrame_ == Time::frameCount() && !k.consumed_;
}

bool BackKey::consume() {
    if (!wentDown()) return false;
    instance().consumed_ = true;
    return true;
}

void BackKey::input() {
    down_ = false;
    if (pending_ > 0) {
        // Presses queued together make one press per frame, in order.
        --pending_;
        down_ = true;
        downFrame_ = Time::frameCount();
        consumed_ = false;
    }
}

}  // namespace plat::ui
