#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace plat {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::destroying() const { return destroying_ || gameObject_->destroying(); }

bool Component::isActiveAndEnabled() const { return enabled_ && !destroying() && gameObject_->activeInHierarchy(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (destroying() || !gameObject_->activeInHierarchy()) return;
    World& w = World::current();
    if (on) {
        w.enableComponent(*this);
    } else {
        w.disableComponent(*this);
    }
}

}  // namespace plat
