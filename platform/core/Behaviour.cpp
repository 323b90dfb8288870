/*
 * Forwards a behaviour's routines and delayed calls to the current Scheduler, with the behaviour
 * as their owner, and ends them when the engine deactivates or destroys it.
 */
#include "platform/core/Behaviour.h"

#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/time/Scheduler.h"

namespace plat {

RoutineHandle Behaviour::startRoutine(Routine routine) {
    if (!gameObject().activeInHierarchy() || destroying()) {
        Log::warning("a routine cannot start on '", gameObject().name(), "': the object is not active");
        // The caller gets a default handle, and the routine is dropped without being started.
        return {};
    }
    return Scheduler::current().start(*this, std::move(routine));
}

void Behaviour::stopRoutine(RoutineHandle handle) { Scheduler::current().stop(handle); }

void Behaviour::invoke(std::string name, float delaySeconds, std::function<void()> fn) {
    // Unlike startRoutine, this accepts an inactive object; only one being destroyed is refused,
    // without a warning.
    if (destroying()) return;
    Scheduler::current().invoke(*this, std::move(name), delaySeconds, std::move(fn));
}
void Behaviour::cancelInvoke(std::string_view name) { Scheduler::current().cancelInvoke(*this, name); }
void Behaviour::cancelInvoke() { Scheduler::current().cancelInvoke(*this, {}); }
bool Behaviour::isInvoking(std::string_view name) const { return Scheduler::current().isInvoking(*this, name); }

// Runs when a subclass does not override the hook, or calls the base version, and reports that to
// World.
void Behaviour::update() { World::current().hookUnused(*this, World::kUpdate); }
void Behaviour::fixedUpdate() { World::current().hookUnused(*this, World::kFixedUpdate); }
void Behaviour::lateUpdate() { World::current().hookUnused(*this, World::kLateUpdate); }

void Behaviour::engineDeactivated() {
    // Deactivation leaves delayed calls alone; engineDestroyed cancels those too. Both tolerate a
    // Scheduler that no longer exists.
    if (auto* s = Scheduler::currentOrNull()) s->stopAll(*this);
}

void Behaviour::engineDestroyed() {
    if (auto* s = Scheduler::currentOrNull()) {
        s->stopAll(*this);
        s->cancelInvoke(*this, {});
    }
}

}  // namespace plat
