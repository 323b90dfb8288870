#pragma once
// An engine facility with per-frame work (tweens, physics, animators, input, camera, ...).
// The engine runs each phase hook of every system in the order the systems were created; a
// system that keeps the empty default of a hook leaves that phase at its first call.
#include <cstdint>

namespace plat {

class EngineSystem {
public:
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
    void unused(Phase phase) { unused_ = static_cast<uint8_t>(unused_ | (1u << phase)); }
    uint8_t unused_ = 0;  // one bit per phase whose hook is the empty default
};

}  // namespace plat
