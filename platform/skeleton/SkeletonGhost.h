#pragma once
// The after-image trail of a skeleton figure: drawn while switched on.
#include "platform/core/Component.h"

namespace plat {

class SkeletonGhost : public Component {
public:
    bool ghostingEnabled() const { return on_; }
    void setGhostingEnabled(bool on) { on_ = on; }

private:
    bool on_ = false;
};

}  // namespace plat
