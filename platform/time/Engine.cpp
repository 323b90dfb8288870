#include "platform/time/Engine.h"

#include <algorithm>

#include "platform/core/Assert.h"
#include "platform/core/SceneManager.h"
#include "platform/time/MainThread.h"
#include "platform/time/Time.h"

namespace plat {
namespace {
Engine* gEngine = nullptr;
}

Engine::Engine() {
    Time::reset();
    MainThread::clear();
    world_ = std::make_unique<World>();
    scheduler_ = std::make_unique<Scheduler>();
    scenes_ = std::make_unique<SceneManager>(*world_);
    gEngine = this;
}

void EngineSystem::fixedStep() { unused(kFixedStep); }
void EngineSystem::input() { unused(kInput); }
void EngineSystem::tweens() { unused(kTweens); }
void EngineSystem::animate() { unused(kAnimate); }
void EngineSystem::lateUpdate() { unused(kLateUpdate); }
void EngineSystem::draw() { unused(kDraw); }
void EngineSystem::frameEnd() { unused(kFrameEnd); }

void Engine::place(EngineSystem& system) {
    for (int p = 0; p < EngineSystem::kPhaseCount; ++p) {
        auto& list = phases_[p];
        auto at = std::upper_bound(list.begin(), list.end(), system.systemOrder_,
                                   [](SystemOrder order, const EngineSystem* s) { return order < s->systemOrder_; });
        const auto index = static_cast<size_t>(at - list.begin());
        list.insert(at, &system);
        // A system placed before the running one keeps the running one from running twice.
        if (p == running_ && index <= cursor_) ++cursor_;
    }
}

Engine::~Engine() {
    // Facilities first (they may hold refs), then routines, then objects.
    for (auto& phase : phases_) phase.clear();
    serial_ = ++lastSerial_;
    systems_.clear();
    scenes_.reset();
    scheduler_.reset();
    world_.reset();
    MainThread::clear();
    if (gEngine == this) gEngine = nullptr;
}

Engine& Engine::current() {
    PLAT_ASSERT(gEngine, "Engine::current() called with no engine alive: make a plat::Engine first");
    return *gEngine;
}
Engine* Engine::currentOrNull() { return gEngine; }

void Engine::frame(float dt) {
    Time::beginFrame(dt);

    // 1. Service answers and other posted work.
    MainThread::drain();

    // 2. Fixed steps of scaled time.
    fixedAccumulator_ +=
        std::min<double>(static_cast<double>(Time::unscaledDeltaTime()) * Time::timeScale(), kMaxFixedCatchUp);
    while (fixedAccumulator_ + 1e-9 >= Time::kFixedDeltaTime) {
        fixedAccumulator_ -= Time::kFixedDeltaTime;
        Time::beginFixedStep();
        world_->runFixedUpdate();
        eachSystem(EngineSystem::kFixedStep, [](EngineSystem& s) { s.fixedStep(); });
        Time::countFixedStep();
        scheduler_->runFixedStepWaits();
        Time::endFixedStep();
    }

    // 3. Start hooks due.
    world_->runStarts();
    // 4. Input.
    eachSystem(EngineSystem::kInput, [](EngineSystem& s) { s.input(); });
    // 5. Update.
    world_->runUpdate();
    // 6. Routines and delayed calls due.
    scheduler_->runDue();
    // 7. Tweens.
    eachSystem(EngineSystem::kTweens, [](EngineSystem& s) { s.tweens(); });
    // 8. Animators and skeleton figures.
    eachSystem(EngineSystem::kAnimate, [](EngineSystem& s) { s.animate(); });
    // 9. Late update (camera).
    world_->runLateUpdate();
    eachSystem(EngineSystem::kLateUpdate, [](EngineSystem& s) { s.lateUpdate(); });
    // 10. Draw.
    eachSystem(EngineSystem::kDraw, [](EngineSystem& s) { s.draw(); });
    // 11. End-of-frame waits.
    scheduler_->runEndOfFrame();
    // 12. Deferred destroys, then scene loading and activation.
    world_->processDestroys(Time::time());
    scenes_->advance();
    eachSystem(EngineSystem::kFrameEnd, [](EngineSystem& s) { s.frameEnd(); });
}

}  // namespace plat
