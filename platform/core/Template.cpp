#include "platform/core/Template.h"

#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace plat {

GameObject* instantiate(const Template& tpl, GameObject* parent) {
    if (!tpl.valid()) {
        Log::error("cannot copy template '", tpl.name(), "': it has no content");
        return nullptr;
    }
    // Built switched off, so no hook runs before the tree is complete.
    GameObject* holder = GameObject::create("(building)", nullptr);
    holder->setActive(false);
    GameObject* g = tpl.ui_ ? GameObject::createUI(tpl.name(), holder) : GameObject::create(tpl.name(), holder);
    tpl.build_(*g);
    g->setActive(tpl.active());
    g->setParent(parent, false);
    destroy(holder);
    return g;
}

}  // namespace plat
