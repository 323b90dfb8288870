#pragma once
// The engine: owns the world of objects, the scheduler, the scenes and the per-frame
// facilities, and runs one frame in the fixed order of docs/frame-order.md.
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/core/World.h"
#include "platform/time/EngineSystem.h"
#include "platform/time/Scheduler.h"

namespace plat {

class SceneManager;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static Engine* currentOrNull();

    // One frame of dt unscaled seconds.
    void frame(float dt);

    World& world() { return *world_; }
    Scheduler& scheduler() { return *scheduler_; }
    SceneManager& scenes() { return *scenes_; }

    // The facility of type S, made on first use (S takes no constructor arguments).
    template <class S>
    S& system() {
        for (auto& e : systems_)
            if (e.type == typeid(S)) return static_cast<S&>(*e.system);
        auto owned = std::make_unique<S>();
        S& ref = *owned;
        systems_.push_back({typeid(S), std::move(owned)});
        return ref;
    }
    template <class S>
    S* findSystem() {
        for (auto& e : systems_)
            if (e.type == typeid(S)) return static_cast<S*>(e.system.get());
        return nullptr;
    }

    // Largest game time one frame may feed the fixed steps.
    static constexpr float kMaxFixedCatchUp = 1.f / 3.f;

private:
    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<EngineSystem> system;
    };
    template <class F>
    void eachSystem(F f) {
        for (size_t i = 0; i < systems_.size(); ++i) f(*systems_[i].system);
    }

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<World> world_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<SystemEntry> systems_;
    double fixedAccumulator_ = 0;
};

}  // namespace plat
