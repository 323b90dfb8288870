/*
 * Runs the life of game objects, from the create, enable and start hooks through the update passes
 * to disabling and destruction. Flags on each component record which hooks have run, and because a
 * hook may change the tree being walked, the state is tested again after it. Started behaviours
 * sit in one list per update hook, sorted by creation sequence. destroy() marks and queues, and
 * processDestroys() later runs the final hooks and frees the objects.
 */
#include "platform/core/World.h"

#include <algorithm>

#include "platform/app/Log.h"
#include "platform/core/Assert.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace plat {
namespace {
World* gWorld = nullptr;
}

World::World() {
    gWorld = this;
    for (auto& l : hookLists_) l.reserve(256);
    startQueue_.reserve(64);
}

World::~World() {
    tearingDown_ = true;
    // A process ending: objects are freed without hooks.
    auto roots = std::move(roots_);
    for (auto* r : roots) delete r;
    if (gWorld == this) gWorld = nullptr;
}

World& World::current() {
    PLAT_ASSERT(gWorld, "World::current() called with no engine alive: make a plat::Engine first");
    return *gWorld;
}
World* World::currentOrNull() { return gWorld; }

void World::addRoot(GameObject& g, int scene) {
    g.scene_ = scene;
    roots_.push_back(&g);
}

void World::removeRoot(GameObject& g) {
    auto it = std::find(roots_.begin(), roots_.end(), &g);
    // Erasing keeps the order of the other roots; an object that is not a root is ignored.
    if (it != roots_.end()) roots_.erase(it);
}

void World::attached(GameObject& g, Component& c) {
    if (c.isBehaviour()) {
        // Numbered before any hook runs, because list() sorts by this number and a hook may lead
        // to listing.
        static_cast<Behaviour&>(c).sequence_ = nextSequence_++;
        ++behaviourCount_;
    }
    // On an inactive object the create hook waits for runEnableHooks() at activation, or for
    // runCreateHooks().
    if (!g.activeInHierarchy_ || g.destroying_) return;
    // Set before the call, so that a hook which sets off another walk over this object does not
    // run onCreate twice.
    c.created_ = true;
    c.onCreate();
    // Everything is tested anew because onCreate may have switched the object off, disabled the
    // component or already led to its enabling.
    if (g.activeInHierarchy_ && c.enabled_ && !c.destroying() && !c.enabledCalled_) enableComponent(c);
}

// Sets the flag through the tree before any enable or disable hook runs, so hooks see the final
// state of the objects around them. A child switched off by itself is passed over with all that is
// below it.
void World::markActive(GameObject& g, bool active) {
    g.activeInHierarchy_ = active;
    if (active) ++g.activations_;
    // Pruning may have dropped started behaviours while the object was inactive, so they are
    // listed again here.
    if (active)
        for (auto& c : g.components_)
            if (c->started_ && c->isBehaviour()) list(static_cast<Behaviour&>(*c));
    for (auto* ch : g.children_)
        if (ch->activeSelf_ && ch->activeInHierarchy_ != active) markActive(*ch, active);
}

void World::activateTree(GameObject& g) {
    markActive(g, true);
    runEnableHooks(g);
}

void World::runEnableHooks(GameObject& g) {
    if (!g.activeInHierarchy_ || g.destroying_) return;
    // Walks by index and reads the size each time, since a hook may add components and move the
    // vector's storage.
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
        // A hook in the child may have switched this object off, and the remaining children must
        // then not be enabled.
        if (!g.activeInHierarchy_) return;
    }
}

// Runs the create hooks still due whether or not the object is active, and enables nothing.
void World::runCreateHooks(GameObject& g) {
    if (g.destroying_) return;
    for (size_t i = 0; i < g.components_.size(); ++i) {
        Component* c = g.components_[i].get();
        if (c->destroying_ || c->created_) continue;
        c->created_ = true;
        c->onCreate();
        if (g.destroying_) return;
    }
    for (size_t i = 0; i < g.children_.size(); ++i) runCreateHooks(*g.children_[i]);
}

void World::deactivateTree(GameObject& g) {
    markActive(g, false);
    runDisableHooks(g);
}

void World::runDisableHooks(GameObject& g) {
    if (g.activeInHierarchy_) return;  // reactivated by an earlier hook
    for (size_t i = 0; i < g.components_.size(); ++i) {
        Component* c = g.components_[i].get();
        // Only a component whose enable hook was called is disabled, which keeps the two hooks
        // paired.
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
    // Set before onEnable, so that if the hook switches its own object off, the disable walk sees
    // the component as enabled.
    c.enabledCalled_ = true;
    if (c.started_ && c.isBehaviour()) list(static_cast<Behaviour&>(c));
    c.onEnable();
    // Queued even if onEnable has just disabled the component: runStarts() checks again, and a
    // component skipped there is queued anew by its next enabling.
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
    // Only the entries present now are handled. A component enabled by an onStart is appended and
    // waits for the next run, and indexing stays valid when that append moves the storage.
    const size_t n = startQueue_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = startQueue_[i].get();
        // The reference is empty when the component has been freed since it was queued.
        if (!c) continue;
        c->startQueued_ = false;
        if (!c->started_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            if (c->isBehaviour()) list(static_cast<Behaviour&>(*c));
            c->onStart();
        }
    }
    startQueue_.erase(startQueue_.begin(), startQueue_.begin() + static_cast<std::ptrdiff_t>(n));
}

// A pass walks its list in creation order. Hooks may change the list (activate, enable,
// disable or create behaviours): after a change the walk goes on at the first behaviour
// created after the one it just ran, so each behaviour runs at most once a pass and exactly
// when it is started, active and enabled as the walk reaches it. Behaviours created during
// the pass wait for the next one.
template <class Call>
void World::runPass(Hook hook, Call call) {
    auto& list = hookLists_[hook];
    // Behaviours created during the pass get this number or a higher one, which is how the walk
    // tells them apart.
    const uint64_t end = nextSequence_;
    uint64_t version = hookListVersion_[hook];
    uint64_t last = 0;
    size_t i = 0;
    for (;;) {
        if (version != hookListVersion_[hook]) {
            version = hookListVersion_[hook];
            // With 3, 5 and 8 listed and 5 just run, suppose it enables 4 and 6. The list is now
            // 3, 4, 5, 6, 8 and the walk goes on at 6; 4 is behind it and waits for the next pass.
            i = static_cast<size_t>(std::upper_bound(list.begin(), list.end(), last,
                                                     [](uint64_t s, const Behaviour* b) { return s < b->sequence_; }) -
                                    list.begin());
        }
        if (i >= list.size()) break;
        Behaviour* b = list[i++];
        // The list is sorted by sequence, so all that follow are new as well.
        if (b->sequence_ >= end) break;
        last = b->sequence_;
        if (b->started_ && b->isActiveAndEnabled()) {
            call(*b);
        } else {
            // Only noted here, as taking the entry out would shift the list under the index;
            // pruneList() does it after the walk.
            hookListStale_[hook] = true;
        }
    }
    if (hookListStale_[hook]) pruneList(hook);
}

void World::runFixedUpdate() {
    runPass(kFixedUpdate, [](Behaviour& b) { b.fixedUpdate(); });
}

void World::runUpdate() {
    runPass(kUpdate, [](Behaviour& b) { b.update(); });
}

void World::runLateUpdate() {
    runPass(kLateUpdate, [](Behaviour& b) { b.lateUpdate(); });
}

// Puts the behaviour in the list of each hook it overrides. The listed_ bits make repeated calls
// harmless, and the version count tells a running pass to find its place again.
void World::list(Behaviour& b) {
    for (uint8_t h = 0; h < kHookCount; ++h) {
        const auto bit = static_cast<uint8_t>(1u << h);
        if (!(b.overrides_ & bit) || (b.listed_ & bit)) continue;
        auto& l = hookLists_[h];
        auto at = std::upper_bound(l.begin(), l.end(), b.sequence_,
                                   [](uint64_t s, const Behaviour* o) { return s < o->sequence_; });
        l.insert(at, &b);
        b.listed_ = static_cast<uint8_t>(b.listed_ | bit);
        ++hookListVersion_[h];
    }
}

void World::unlist(Behaviour& b, Hook hook) {
    const auto bit = static_cast<uint8_t>(1u << hook);
    if (!(b.listed_ & bit)) return;
    auto& l = hookLists_[hook];
    // Sequence numbers are unique, so the search lands on the behaviour's own entry.
    auto at = std::lower_bound(l.begin(), l.end(), b.sequence_,
                               [](const Behaviour* o, uint64_t s) { return o->sequence_ < s; });
    PLAT_ASSERT(at != l.end() && *at == &b, "a behaviour marked as listed is missing from its hook list");
    l.erase(at);
    b.listed_ = static_cast<uint8_t>(b.listed_ & ~bit);
    ++hookListVersion_[hook];
}

void World::hookUnused(Behaviour& b, Hook hook) {
    // With the bit cleared, list() passes this hook over from now on; the entry itself stays until
    // the pass over that hook ends.
    b.overrides_ = static_cast<uint8_t>(b.overrides_ & ~(1u << hook));
    hookListStale_[hook] = true;
}

// Drops the behaviours that no longer qualify; one that qualifies again is listed anew by
// the change that made it so (start, activation, enabling).
void World::pruneList(Hook hook) {
    const auto bit = static_cast<uint8_t>(1u << hook);
    auto& l = hookLists_[hook];
    // Moves the entries that stay to the front in their old order, so the list remains sorted.
    size_t out = 0;
    for (Behaviour* b : l) {
        if ((b->overrides_ & bit) && b->started_ && b->isActiveAndEnabled()) {
            l[out++] = b;
        } else {
            // Without clearing the bit, list() would take the behaviour as still listed and never
            // insert it again.
            b->listed_ = static_cast<uint8_t>(b->listed_ & ~bit);
        }
    }
    l.resize(out);
    hookListStale_[hook] = false;
    ++hookListVersion_[hook];
}

void World::destroy(GameObject& g, float delaySeconds, double gameTime) {
    if (g.destroying_) return;
    if (delaySeconds > 0) {
        // Until it falls due the object is not marked and lives on as before. A delay of 2.5 asked
        // for at time 10 falls due at 12.5.
        delayedDestroys_.push_back({Ref<GameObject>(&g), gameTime + delaySeconds});
        nextDelayedDue_ = std::min(nextDelayedDue_, delayedDestroys_.back().due);
        return;
    }
    // The whole tree is marked at once, so a later destroy() of one of its children returns at the
    // first test.
    markDestroying(g);
    pendingDestroy_.emplace_back(&g);
}

void World::destroy(Component& c) {
    if (c.destroying_) return;
    if (&c == c.gameObject_->transform_) {
        Log::warning("the transform of '", c.gameObject_->name(), "' cannot be destroyed on its own");
        return;
    }
    // The component stays in its object until processDestroys() runs; walks skip it by this flag.
    c.destroying_ = true;
    ++c.gameObject_->componentsVersion_;
    c.engineDestroyed();
    pendingComponentDestroy_.emplace_back(&c);
}

void World::markDestroying(GameObject& g) {
    g.destroying_ = true;
    for (auto& c : g.components_) c->engineDestroyed();
    for (auto* ch : g.children_) markDestroying(*ch);
}

void World::processDestroys(double gameTime) {
    // Before the earliest due time nothing falls due; the entries of objects gone meanwhile
    // wait for the next look.
    if (!delayedDestroys_.empty() && nextDelayedDue_ <= gameTime) {
        for (size_t i = 0; i < delayedDestroys_.size();) {
            auto& d = delayedDestroys_[i];
            GameObject* g = d.object.get();
            // Also drops the second of two delayed requests for one object, once the first has
            // marked it.
            if (!g || g->destroying_) {
                delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
            } else if (d.due <= gameTime) {
                delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
                destroy(*g, 0, gameTime);
            } else {
                ++i;
            }
        }
        // Infinity when no entry is left, so the test above stays false until a new delay is
        // added.
        nextDelayedDue_ = std::numeric_limits<double>::infinity();
        for (const auto& d : delayedDestroys_) nextDelayedDue_ = std::min(nextDelayedDue_, d.due);
    }
    // Hooks may destroy more; run until nothing is pending.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        while (!pendingComponentDestroy_.empty()) {
            Ref<Component> ref = pendingComponentDestroy_.back();
            // Popped before the hooks run, because they may push further components onto this same
            // list.
            pendingComponentDestroy_.pop_back();
            Component* c = ref.get();
            if (!c) continue;
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->onDisable();
            }
            if (c->created_) c->onDestroy();
            GameObject& owner = *c->gameObject_;
            // The hook lists hold plain pointers, so the component must leave them before it is
            // erased.
            unregister(*c);
            auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                                   [c](const auto& p) { return p.get() == c; });
            if (it != owner.components_.end()) owner.components_.erase(it);
            ++owner.componentsVersion_;
        }
        // Hooks run by finalize() may queue more objects. They go into the emptied pending list
        // for the next round, and the batch being walked does not change.
        destroyBatch_.swap(pendingDestroy_);
        for (auto& ref : destroyBatch_)
            if (GameObject* g = ref.get()) finalize(*g);
        destroyBatch_.clear();
    }
}

// Disables before destroying, and an object's own components before its children. Each flag is
// cleared before its hook, so a second walk would not call it again.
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
    // All hooks of the tree run before any of it is freed, so they can still reach one another's
    // objects.
    finalizeHooks(g);
    if (g.parent_) {
        auto& sib = g.parent_->children_;
        sib.erase(std::find(sib.begin(), sib.end(), &g));
        g.parent_ = nullptr;
    } else {
        removeRoot(g);
    }
    // Takes the behaviours of the whole tree out of the hook lists, which would otherwise point at
    // freed memory after the delete.
    unregister(g);
    delete &g;
}

void World::unregister(Component& c) {
    if (!c.isBehaviour()) return;
    auto& b = static_cast<Behaviour&>(c);
    for (uint8_t h = 0; h < kHookCount; ++h) unlist(b, static_cast<Hook>(h));
    --behaviourCount_;
}

void World::unregister(GameObject& g) {
    for (auto& c : g.components_) unregister(*c);
    for (auto* ch : g.children_) unregister(*ch);
}

void World::destroyScene(int sceneHandle) {
    // destroy() without a delay only marks and queues, so the roots are not removed while this
    // loop walks them.
    for (auto* r : roots_)
        if (r->scene_ == sceneHandle) destroy(*r, 0, 0);
    // At time -1 no delayed destroy with a due time of zero or later falls due; only what is
    // already pending is carried out.
    processDestroys(-1);
}

}  // namespace plat
