#pragma once
// The engine: owns the world of objects, the scheduler, the scenes and the per-frame
// facilities, and runs one frame in the fixed order of docs/frame-order.md.
#include <memory>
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
            if (e.type == typeKey<S>()) return static_cast<S&>(*e.system);
        auto owned = std::make_unique<S>();
        S& ref = *owned;
        systems_.push_back({typeKey<S>(), std::move(owned)});
        for (auto& phase : phases_) phase.push_back(&ref);
        return ref;
    }
    template <class S>
    S* findSystem() {
        for (auto& e : systems_)
            if (e.type == typeKey<S>()) return static_cast<S*>(e.system.get());
        return nullptr;
    }

    // Largest game time one frame may feed the fixed steps.
    static constexpr float kMaxFixedCatchUp = 1.f / 3.f;

private:
    // One address per system type: comparing two is one instruction, where comparing type_infos
    // may compare their names (systems are looked up every frame).
    template <class S>
    static const void* typeKey() {
        static const char key = 0;
        return &key;
    }
    struct SystemEntry {
        const void* type;
        std::unique_ptr<EngineSystem> system;
    };
    // Runs one phase hook of the systems that use it, in creation order; a system made
    // during the phase runs in it too.
    template <class F>
    void eachSystem(EngineSystem::Phase phase, F f) {
        auto& list = phases_[phase];
        for (size_t i = 0; i < list.size(); ++i) f(*list[i]);
        const auto bit = static_cast<uint8_t>(1u << phase);
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]->unused_ & bit) {
                std::erase_if(list, [bit](const EngineSystem* s) { return (s->unused_ & bit) != 0; });
                break;
            }
    }

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<World> world_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<SystemEntry> systems_;
    std::vector<EngineSystem*> phases_[EngineSystem::kPhaseCount];
    double fixedAccumulator_ = 0;
};

}  // namespace plat
