#include "platform/physics2d/Collider2D.h"

#include "platform/physics2d/Physics2D.h"
#include "platform/time/Engine.h"

namespace plat {

void Collider2D::onEnable() { Engine::current().system<Physics2D>().add(*this); }

void Collider2D::onDisable() {
    if (Engine* e = Engine::currentOrNull())
        if (auto* p = e->findSystem<Physics2D>()) p->remove(*this);
}

}  // namespace plat
