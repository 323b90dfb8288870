#pragma once
// The engine: owns the world of objects, the scheduler, the scenes and the per-frame
// facilities, and runs one frame in the fixed order of docs/frame-order.md.
#include <cstdint>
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

    // The facility of type S, made on first use (S takes no constructor arguments). It runs in
    // each phase at the place S::kOrder gives it (SystemOrder::Other when S names none).
    template <class S>
    S& system() {
        Found<S>& found = found_<S>;
        if (found.engine == serial_) return *found.system;
        for (auto& e : systems_)
            if (e.type == typeKey<S>()) {
                found = {serial_, static_cast<S*>(e.system.get())};
                return *found.system;
            }
        auto owned = std::make_unique<S>();
        S& ref = *owned;
        static_cast<EngineSystem&>(ref).systemOrder_ = S::kOrder;
        systems_.push_back({typeKey<S>(), std::move(owned)});
        place(ref);
        found = {serial_, &ref};
        return ref;
    }
    template <class S>
    S* findSystem() {
        for (auto& e : systems_)
            if (e.type == typeKey<S>()) return static_cast<S*>(e.system.get());
        return nullptr;
    }

    // The systems that run in a phase, in the order they run.
    const std::vector<EngineSystem*>& systemsIn(EngineSystem::Phase phase) const { return phases_[phase]; }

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
    // The system of each type last looked up, and the engine it belongs to by serial (every
    // engine has its own, so one made later at the same address finds none; a dying engine
    // takes a new one before it drops its systems).
    template <class S>
    struct Found {
        uint64_t engine = 0;
        S* system = nullptr;
    };
    template <class S>
    static inline Found<S> found_;
    static inline uint64_t lastSerial_ = 0;
    uint64_t serial_ = ++lastSerial_;

    struct SystemEntry {
        const void* type;
        std::unique_ptr<EngineSystem> system;
    };
    // Puts a new system into every phase after the systems of its order and of earlier ones.
    void place(EngineSystem& system);

    // Runs one phase hook of the systems that use it, in their order; a system made during
    // the phase runs in it too when its place is after the running one.
    template <class F>
    void eachSystem(EngineSystem::Phase phase, F f) {
        auto& list = phases_[phase];
        running_ = phase;
        // Only a hook that ran marks its system unused, so the systems run tell whether any
        // leaves the phase.
        uint8_t unused = 0;
        for (cursor_ = 0; cursor_ < list.size(); ++cursor_) {
            EngineSystem* s = list[cursor_];
            f(*s);
            unused |= s->unused_;
        }
        running_ = EngineSystem::kPhaseCount;
        const auto bit = static_cast<uint8_t>(1u << phase);
        if (unused & bit) std::erase_if(list, [bit](const EngineSystem* s) { return (s->unused_ & bit) != 0; });
    }

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<World> world_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<SystemEntry> systems_;
    std::vector<EngineSystem*> phases_[EngineSystem::kPhaseCount];
    double fixedAccumulator_ = 0;
    EngineSystem::Phase running_ = EngineSystem::kPhaseCount;  // the phase eachSystem is in
    size_t cursor_ = 0;                                        // and its place in it
};

}  // namespace plat
