#pragma once
// The device back key. A press is seen from the next input phase on, for that one frame: the
// key "went down this frame". The first handler that acts on it consumes it, so later
// handlers of the same frame see nothing (the dialog stack updates before the screens, so one
// press never closes a dialog and also opens the quit panel).
//
//     if (plat::ui::BackKey::wentDown() && canClose()) { plat::ui::BackKey::consume(); close(); }
#include <cstdint>

#include "platform/time/EngineSystem.h"

namespace plat::ui {

class BackKey : public EngineSystem {
public:
    static constexpr SystemOrder kOrder = SystemOrder::BackKey;

    // The player pressed the key (the device, or a test).
    static void press();
    // It went down this frame and no handler has consumed it yet.
    static bool wentDown();
    // Takes the press: true when it was there to take.
    static bool consume();

    void input() override;

private:
    static BackKey& instance();
    int pending_ = 0;
    uint64_t downFrame_ = 0;
    bool down_ = false;
    bool consumed_ = false;
};

}  // namespace plat::ui
