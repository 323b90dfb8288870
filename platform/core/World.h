#pragma once
// Every live game object: the roots of each loaded scene and of the persistent scene, for each
// frame hook the behaviours that may get it (in creation order), and the queues of pending
// starts and destroys. One World exists while an Engine does.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"

namespace plat {

class Behaviour;
class Component;
class GameObject;

class World {
public:
    static constexpr int kPersistentScene = -1;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static World* currentOrNull();

    const std::vector<GameObject*>& roots() const { return roots_; }
    int activeScene() const { return activeScene_; }
    void setActiveScene(int handle) { activeScene_ = handle; }

    // Behaviours alive (registered, not yet destroyed); for benchmarks and diagnostics.
    size_t behaviourCount() const { return behaviourCount_; }
    // Behaviours in the list of a hook pass: those active, started and overriding the hook,
    // plus any that stopped being so since the pass last ran.
    enum Hook : uint8_t { kUpdate = 0, kFixedUpdate = 1, kLateUpdate = 2, kHookCount = 3 };
    size_t hookListSize(Hook hook) const { return hookLists_[hook].size(); }

private:
    // The engine's frame loop and scene manager run the phases; game objects, components
    // and behaviours report their changes. Nothing else calls these.
    friend class Engine;
    friend class SceneManager;
    friend class GameObject;
    friend class Component;
    friend class Behaviour;
    friend void destroy(GameObject*, float);
    friend void destroy(Component*);
    friend void dontDestroyOnLoad(GameObject*);

    // Frame phases.
    void runStarts();
    void runFixedUpdate();
    void runUpdate();
    void runLateUpdate();
    // Deferred destroys that are due (delayed ones by game time), with their hooks.
    void processDestroys(double gameTime);
    // Destroys every root of the given scene at once (scene switch).
    void destroyScene(int sceneHandle);

    void addRoot(GameObject& g, int scene);
    void removeRoot(GameObject& g);
    void attached(GameObject& g, Component& c);
    void activateTree(GameObject& g);
    void deactivateTree(GameObject& g);
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void destroy(GameObject& g, float delaySeconds, double gameTime);
    void destroy(Component& c);
    // The behaviour kept the empty default of a hook: it leaves that pass.
    void hookUnused(Behaviour& b, Hook hook);

    void markActive(GameObject& g, bool active);
    void runEnableHooks(GameObject& g);
    void runCreateHooks(GameObject& g);
    void runDisableHooks(GameObject& g);
    void markDestroying(GameObject& g);
    void finalize(GameObject& g);
    void finalizeHooks(GameObject& g);
    void unregister(GameObject& g);
    void unregister(Component& c);

    // Hook lists: the behaviours that may get a hook, in creation order.
    template <class Call>
    void runPass(Hook hook, Call call);
    // Puts a started behaviour into the lists of the hooks it may override.
    void list(Behaviour& b);
    void unlist(Behaviour& b, Hook hook);
    void pruneList(Hook hook);

    struct DelayedDestroy {
        Ref<GameObject> object;
        double due;
    };

    std::vector<GameObject*> roots_;
    std::vector<Behaviour*> hookLists_[kHookCount];
    uint64_t hookListVersion_[kHookCount] = {};
    bool hookListStale_[kHookCount] = {};
    uint64_t nextSequence_ = 1;
    size_t behaviourCount_ = 0;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<GameObject>> pendingDestroy_;
    std::vector<Ref<GameObject>> destroyBatch_;
    std::vector<Ref<Component>> pendingComponentDestroy_;
    std::vector<DelayedDestroy> delayedDestroys_;
    // The earliest due time among them: until then a frame has none to look at.
    double nextDelayedDue_ = std::numeric_limits<double>::infinity();
    bool tearingDown_ = false;
    int activeScene_ = 0;
};

}  // namespace plat
