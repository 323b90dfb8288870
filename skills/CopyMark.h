#pragma once
// Counts the activations of a pooled copy, so that a script that remembers a copy it showed can
// tell later whether the copy is still the one it took: once the copy has hidden itself and the
// pool has handed it to someone else, its count has moved on.
#include <cstdint>

#include "platform/core/Component.h"

namespace plat {
class GameObject;
}

class CopyMark : public plat::Component {
public:
    // The mark of a copy, added before its first use by a script (only then does it allocate).
    static CopyMark& of(plat::GameObject& copy);

    uint32_t activations() const { return activations_; }

protected:
    void onEnable() override { ++activations_; }

private:
    uint32_t activations_ = 0;
};
