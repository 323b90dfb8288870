#pragma once
// Every live game object: the roots of each loaded scene and of the persistent scene, the
// behaviours in creation order for the update phases, and the queues of pending starts and
// destroys. One World exists while an Engine does.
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

    // Frame phases.
    void runStarts();
    void runFixedUpdate();
    void runUpdate();
    void runLateUpdate();
    // Deferred destroys that are due (delayed ones by game time), with their hooks.
    void processDestroys(double gameTime);
    // Destroys every root of the given scene at once (scene switch).
    void destroyScene(int sceneHandle);

    // Behaviours that would get update() now; for benchmarks and diagnostics.
    size_t behaviourCount() const { return behaviours_.size(); }

    // Used by GameObject and Component.
    void addRoot(GameObject& g, int scene);
    void removeRoot(GameObject& g);
    void attached(GameObject& g, Component& c);
    void activateTree(GameObject& g);
    void deactivateTree(GameObject& g);
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void destroy(GameObject& g, float delaySeconds, double gameTime);
    void destroy(Component& c);

private:
    void markActive(GameObject& g, bool active);
    void runEnableHooks(GameObject& g);
    void runDisableHooks(GameObject& g);
    void markDestroying(GameObject& g);
    void finalize(GameObject& g);
    void finalizeHooks(GameObject& g);
    void unregister(GameObject& g);
    void unregister(Component& c);
    void compactBehaviours();

    struct DelayedDestroy {
        Ref<GameObject> object;
        double due;
    };

    std::vector<GameObject*> roots_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<GameObject>> pendingDestroy_;
    std::vector<Ref<GameObject>> destroyBatch_;
    std::vector<Ref<Component>> pendingComponentDestroy_;
    std::vector<DelayedDestroy> delayedDestroys_;
    bool behavioursDirty_ = false;
    bool tearingDown_ = false;
    int activeScene_ = 0;
};

}  // namespace plat
