#pragma once
// The screen of the running scenes that answers the game state through the small interface I.
// The game state (core/) includes no screen header: where it must reach a screen, it calls an
// interface of its own (core/HomeBadges.h, core/TopBar.h, core/HomeOffers.h,
// core/ShopOffers.h), and the screen that implements it registers itself here when its scene
// builds it. Reads null before any screen registered and once the registered one is destroyed,
// which the game state treats as "that screen is not in this scene".
#include "platform/app/Statics.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

template <class I>
class ScreenLink {
public:
    // The screen takes the link over from any earlier one.
    template <class S>
    static void set(S* screen) {
        slot_ = Slot{plat::Ref<plat::Behaviour>(screen), static_cast<I*>(screen)};
    }
    // Drops the link if screen holds it (a screen that is torn down early).
    template <class S>
    static void clear(S* screen) {
        if (slot_->screen == static_cast<I*>(screen)) slot_ = Slot{};
    }
    static I* get() {
        const Slot& slot = slot_.get();
        return slot.owner ? slot.screen : nullptr;
    }

private:
    struct Slot {
        plat::Ref<plat::Behaviour> owner;
        I* screen = nullptr;
    };
    static inline plat::ProcessStatic<Slot> slot_{};
};
