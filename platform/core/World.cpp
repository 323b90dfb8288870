#include "platform/core/World.h"

#include <algorithm>

#include "platform/app/Log.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace plat {
namespace {
World* gWorld = nullptr;
}

World::World() {
    gWorld = this;
    behaviours_.reserve(256);
    startQueue_.reserve(64);
}

World::~World() {
    tearingDown_ = true;
    // A process ending: objects are freed without hooks.
    auto roots = std::move(roots_);
    for (auto* r : roots) delete r;
    if (gWorld == this) gWorld = nullptr;
}

World& World::current() { return *gWorld; }
World* World::currentOrNull() { return gWorld; }

void World::addRoot(GameObject& g, int scene) {
    g.scene_ = scene;
    roots_.push_back(&g);
}

void World::removeRoot(GameObject& g) {
    auto it = std::find(roots_.begin(), roots_.end(), &g);
    if (it != roots_.end()) roots_.erase(it);
}

void World::attached(GameObject& g, Component& c) {
    if (c.isBehaviour()) {
        auto& b = static_cast<Behaviour&>(c);
        b.listIndex_ = behaviours_.size();
        behaviours_.push_back(&b);
    }
    if (!g.activeInHierarchy_ || g.destroying_) return;
    c.created_ = true;
    c.onCreate();
    if (g.activeInHierarchy_ && c.enabled_ && !c.destroying() && !c.enabledCalled_) enableComponent(c);
}

void World::markActive(GameObject& g, bool active) {
    g.activeInHierarchy_ = active;
    for (auto* ch : g.children_)
        if (ch->activeSelf_ && ch->activeInHierarchy_ != active) markActive(*ch, active);
}

void World::activateTree(GameObject& g) {
    markActive(g, true);
    runEnableHooks(g);
}

void World::runEnableHooks(GameObject& g) {
    if (!g.activeInHierarchy_ || g.destroying_) return;
    for (size_t i = 0; i < g.components_.size(); ++i) {
        Component* c = g.components_[i].get();
        if (c->destroying_) continue;
        if (!c->created_) {
            c->created_ = true;
            c->onCreate();
        }
        if (!g.activeInHierarchy_ || g.destroying_) return;  // a hook switched it off again
        if (c->enabled_ && !c->enabledCalled_ && !c->destroying_) enableComponent(*c);
        if (!g.activeInHierarchy_ || g.destroying_) return;
    }
    for (size_t i = 0; i < g.children_.size(); ++i) {
        runEnableHooks(*g.children_[i]);
        if (!g.activeInHierarchy_) return;
    }
}

void World::deactivateTree(GameObject& g) {
    markActive(g, false);
    runDisableHooks(g);
}

void World::runDisableHooks(GameObject& g) {
    if (g.activeInHierarchy_) return;  // reactivated by an earlier hook
    for (size_t i = 0; i < g.components_.size(); ++i) {
        Component* c = g.components_[i].get();
        if (c->enabledCalled_) disableComponent(*c);
    }
    for (size_t i = 0; i < g.children_.size(); ++i) runDisableHooks(*g.children_[i]);
}

void World::enableComponent(Component& c) {
    if (!c.created_) {
        c.created_ = true;
        c.onCreate();
        if (!c.isActiveAndEnabled()) return;
    }
    c.enabledCalled_ = true;
    c.onEnable();
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.emplace_back(&c);
    }
}

void World::disableComponent(Component& c) {
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        if (!c.destroying()) c.onDisable();
    }
    c.engineDeactivated();
}

void World::runStarts() {
    const size_t n = startQueue_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = startQueue_[i].get();
        if (!c) continue;
        c->startQueued_ = false;
        if (!c->started_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->onStart();
        }
    }
    startQueue_.erase(startQueue_.begin(), startQueue_.begin() + static_cast<std::ptrdiff_t>(n));
}

void World::runFixedUpdate() {
    for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->isActiveAndEnabled()) b->fixedUpdate();
    }
}

void World::runUpdate() {
    for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->isActiveAndEnabled()) b->update();
    }
}

void World::runLateUpdate() {
    for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->isActiveAndEnabled()) b->lateUpdate();
    }
}

void World::destroy(GameObject& g, float delaySeconds, double gameTime) {
    if (g.destroying_) return;
    if (delaySeconds > 0) {
        delayedDestroys_.push_back({Ref<GameObject>(&g), gameTime + delaySeconds});
        return;
    }
    markDestroying(g);
    pendingDestroy_.emplace_back(&g);
}

void World::destroy(Component& c) {
    if (c.destroying_) return;
    if (&c == c.gameObject_->transform_) {
        Log::warning("the transform of '", c.gameObject_->name(), "' cannot be destroyed on its own");
        return;
    }
    c.destroying_ = true;
    c.engineDestroyed();
    pendingComponentDestroy_.emplace_back(&c);
}

void World::markDestroying(GameObject& g) {
    g.destroying_ = true;
    for (auto& c : g.components_) c->engineDestroyed();
    for (auto* ch : g.children_) markDestroying(*ch);
}

void World::processDestroys(double gameTime) {
    if (!delayedDestroys_.empty()) {
        for (size_t i = 0; i < delayedDestroys_.size();) {
            auto& d = delayedDestroys_[i];
            GameObject* g = d.object.get();
            if (!g || g->destroying_) {
                delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
            } else if (d.due <= gameTime) {
                delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
                destroy(*g, 0, gameTime);
            } else {
                ++i;
            }
        }
    }
    // Hooks may destroy more; run until nothing is pending.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        while (!pendingComponentDestroy_.empty()) {
            Ref<Component> ref = pendingComponentDestroy_.back();
            pendingComponentDestroy_.pop_back();
            Component* c = ref.get();
            if (!c) continue;
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->onDisable();
            }
            if (c->created_) c->onDestroy();
            GameObject& owner = *c->gameObject_;
            unregister(*c);
            auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                                   [c](const auto& p) { return p.get() == c; });
            if (it != owner.components_.end()) owner.components_.erase(it);
        }
        destroyBatch_.swap(pendingDestroy_);
        for (auto& ref : destroyBatch_)
            if (GameObject* g = ref.get()) finalize(*g);
        destroyBatch_.clear();
    }
    if (behavioursDirty_) compactBehaviours();
}

void World::finalizeHooks(GameObject& g) {
    for (size_t i = 0; i < g.components_.size(); ++i) {
        Component* c = g.components_[i].get();
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->onDisable();
        }
        if (c->created_) {
            c->created_ = false;
            c->onDestroy();
        }
    }
    for (size_t i = 0; i < g.children_.size(); ++i) finalizeHooks(*g.children_[i]);
}

void World::finalize(GameObject& g) {
    finalizeHooks(g);
    if (g.parent_) {
        auto& sib = g.parent_->children_;
        sib.erase(std::find(sib.begin(), sib.end(), &g));
        g.parent_ = nullptr;
    } else {
        removeRoot(g);
    }
    unregister(g);
    delete &g;
}

void World::unregister(Component& c) {
    if (c.isBehaviour()) {
        auto& b = static_cast<Behaviour&>(c);
        if (b.listIndex_ < behaviours_.size() && behaviours_[b.listIndex_] == &b) {
            behaviours_[b.listIndex_] = nullptr;
            behavioursDirty_ = true;
        }
    }
}

void World::unregister(GameObject& g) {
    for (auto& c : g.components_) unregister(*c);
    for (auto* ch : g.children_) unregister(*ch);
}

void World::compactBehaviours() {
    size_t out = 0;
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        if (!behaviours_[i]) continue;
        behaviours_[i]->listIndex_ = out;
        behaviours_[out++] = behaviours_[i];
    }
    behaviours_.resize(out);
    behavioursDirty_ = false;
}

void World::destroyScene(int sceneHandle) {
    for (auto* r : roots_)
        if (r->scene_ == sceneHandle) destroy(*r, 0, 0);
    processDestroys(-1);
}

}  // namespace plat
