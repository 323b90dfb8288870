#pragma once
// A component with per-frame work: update phases, routines, delayed calls by name, and the
// trigger and pointer callbacks the physics and UI send.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/PointerEvent.h"
#include "platform/time/Routine.h"

namespace plat {

class Collider2D;

class Behaviour : public Component {
public:
    // Runs the routine's first step at once; it then resumes on the waits it yields.
    // Fails with a warning (an empty handle) when the object is not active.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);

    // Calls fn after delay game seconds, under a name; survives deactivation, ends with
    // destruction.
    void invoke(std::string name, float delaySeconds, std::function<void()> fn);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    bool isInvoking(std::string_view name) const;

    // The frame's hooks. A behaviour that keeps the empty default of a hook leaves that
    // hook's pass at the first call and costs it nothing after.
    virtual void update();
    virtual void fixedUpdate();
    virtual void lateUpdate();

    virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void onParticleCollision(GameObject& /*other*/) {}
    virtual void onPointerDown(const PointerEvent& /*e*/) {}
    virtual void onPointerUp(const PointerEvent& /*e*/) {}
    virtual void onPointerClick(const PointerEvent& /*e*/) {}
    virtual void onPointerEnter(const PointerEvent& /*e*/) {}
    virtual void onPointerExit(const PointerEvent& /*e*/) {}

    bool isBehaviour() const override { return true; }

protected:
    void engineDeactivated() override;
    void engineDestroyed() override;

private:
    friend class World;
    // Creation order, the order of every pass.
    uint64_t sequence_ = 0;
    // Per hook (bit = World::Hook): may override it / is in the world's list for it.
    uint8_t overrides_ = 0x7;
    uint8_t listed_ = 0;
};

}  // namespace plat
