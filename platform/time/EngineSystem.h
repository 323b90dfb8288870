#pragma once
// An engine facility with per-frame work (tweens, physics, animators, input, camera, ...).
// The engine runs each phase hook of every system in the order the systems were created.
namespace plat {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void fixedStep() {}   // phase 2, after fixedUpdate (physics contacts)
    virtual void input() {}       // phase 4
    virtual void tweens() {}      // phase 7
    virtual void animate() {}     // phase 8 (animators, skeleton figures)
    virtual void lateUpdate() {}  // phase 9, after the behaviours' lateUpdate (camera)
    virtual void draw() {}        // phase 10
    virtual void frameEnd() {}    // phase 12, after destroys and scene activation
};

}  // namespace plat
