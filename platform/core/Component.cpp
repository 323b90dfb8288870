/*
 * Switches a component on or off, telling the world only if its object is live and active.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace plat {

Component::~Component() = default;

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Otherwise just the flag changes.
    if (destroying() || !gameObject_->activeInHierarchy()) return;
    World& w = World::current();
    if (on) {
        w.enableComponent(*this);
    } else {
        w.disableComponent(*this);
    }
}

}  // namespace plat
