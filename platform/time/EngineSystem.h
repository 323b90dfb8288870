#pragma once
// An engine facility with per-frame work (tweens, physics, animators, input, camera, ...).
// Inside each phase the engine runs the systems by their SystemOrder, whatever code touched
// them first (docs/frame-order.md); a system that keeps the empty default of a hook leaves
// that phase at its first call.
#include <cstdint>

namespace plat {

// Where a system runs inside the phases it takes part in, first to last. Every system class
// names its place: `static constexpr SystemOrder kOrder = SystemOrder::Physics;`.
enum class SystemOrder : uint8_t {
    Window,     // input: the window's events become pointer events and key presses; draw
    BackKey,    // input: this frame's back-key press
    Pointers,   // input: pointer events to the UI (EventSystem)
    Physics,    // fixed step: trigger contacts (Physics2D)
    Particles,  // fixed step: particle motion and collisions
    Tweens,     // tweens
    Animators,  // animate: animator clocks and clip events, before the figures they drive
    Skeletons,  // animate: skeleton figures and their completions
    Camera,     // late update: follow, cinematics, shake
    Other,      // a system of a test or a tool: after the engine's own, in creation order
};

class EngineSystem {
public:
    // A system's place in the phases; each engine system names its own.
    static constexpr SystemOrder kOrder = SystemOrder::Other;

    virtual ~EngineSystem() = default;
    virtual void fixedStep();   // phase 2, after fixedUpdate (physics contacts)
    virtual void input();       // phase 4
    virtual void tweens();      // phase 7
    virtual void animate();     // phase 8 (animators, skeleton figures)
    virtual void lateUpdate();  // phase 9, after the behaviours' lateUpdate (camera)
    virtual void draw();        // phase 10
    virtual void frameEnd();    // phase 12, after destroys and scene activation

    enum Phase : uint8_t { kFixedStep, kInput, kTweens, kAnimate, kLateUpdate, kDraw, kFrameEnd, kPhaseCount };

private:
    friend class Engine;
    SystemOrder systemOrder_ = SystemOrder::Other;
    void unused(Phase phase) { unused_ = static_cast<uint8_t>(unused_ | (1u << phase)); }
    uint8_t unused_ = 0;  // one bit per phase whose hook is the empty default
};

}  // namespace plat
