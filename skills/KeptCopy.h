#pragma once
// A pooled copy a skill script showed and may hide again later (a charge-up, an aura, a kept
// orb, a thrown or falling object). It hides the copy only while the copy is still the one the
// script took: a copy that has ended by itself may already serve the other side.
#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class KeptCopy {
public:
    KeptCopy() = default;

    // Shows a copy taken from a pool and remembers it.
    static KeptCopy show(plat::GameObject& copy);
    // Remembers a copy that is already shown.
    static KeptCopy ofShown(plat::GameObject& copy);

    // The copy, while it is still ours and shown; null otherwise.
    plat::GameObject* get() const;
    explicit operator bool() const { return get() != nullptr; }
    // The copy as remembered, whether or not it is still ours.
    plat::GameObject* remembered() const { return copy_.get(); }
    bool isSet() const { return copy_.get() != nullptr; }

    // Hides the copy if it is still ours and shown; true when it did.
    bool hide() const;
    void reset() { *this = KeptCopy(); }

private:
    plat::Ref<plat::GameObject> copy_;
    uint32_t activation_ = 0;
};
