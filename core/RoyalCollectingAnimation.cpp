/*
 * Moves an icon through two timed phases, a fading spread and a pull to the counter, then settles
 * its share exactly once. Initialize has to run before StartAnimation, because the routine reads
 * the modes and targets it stores. The end of the routine and onDestroy both lead to Arrive, where
 * arrived_ lets only the first through.
 */
#include "core/RoyalCollectingAnimation.h"

#include <algorithm>
#include <cmath>

#include "core/RoyalCollectingController.h"
#include "core/RoyalItemDisplayer.h"
#include "platform/app/Log.h"
#include "platform/app/Random.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

namespace {
plat::Vector3 lerp(plat::Vector3 a, plat::Vector3 b, float t) { return a + (b - a) * t; }
}  // namespace

void RoyalCollectingAnimation::Initialize(plat::Transform* destination, plat::GameObject* parent,
                                          plat::Vector3 localPosition, plat::Vector3 localScale,
                                          PLAY_SOUND_MODE playSoundMode, EXPANSION_MODE expansionMode,
                                          RoyalCollectingController* collectingEffectController, int value, bool coin,
                                          std::function<void()> action) {
    _itemDisplayerTransform = destination;
    _itemDisplayer = destination ? destination->gameObject().getComponent<RoyalItemDisplayer>() : nullptr;
    gameObject().setParent(parent, false);
    transform().setLocalPosition(localPosition);
    transform().setLocalScale(localScale);
    _playSoundMode = playSoundMode;
    _expansionMode = expansionMode;
    Royal_collectinController = collectingEffectController;
    newValue = value;
    isCoin = coin;
    OnCompleted = std::move(action);
}

void RoyalCollectingAnimation::StartAnimation() {
    // Set before the routine starts, so an icon torn down at any later moment is still settled by
    // onDestroy.
    _animationRunning = true;
    if (auto* image = _image.get()) image->setEnabled(true);
    startRoutine(CollectAnimation());
}

plat::Routine RoyalCollectingAnimation::CollectAnimation() {
    float t = 0;
    float speed = 1;
    if (_playSoundMode == PLAY_SOUND_MODE::Start_Beginning)
        if (auto* c = Royal_collectinController.get()) c->PlayCollectingSound();
    plat::Pcg32& spread = plat::Random::cosmetic(plat::CosmeticStream::Particles);
    const float r1 = spread.value();
    // With the default factor a draw of 0.75 gives (0.75 - 0.5) * 40 = 10 units sideways per step.
    plat::Vector3 d{(r1 - 0.5f) * _moveHorizontalFactor, moveUpFactor, 0};
    if (_expansionMode == EXPANSION_MODE::Explosive) d.y = (spread.value() - 0.5f) * moveUpFactor;

    const float duration = std::max(_expansionDuration, 1e-4f);
    while (t < _expansionDuration) {
        t += plat::Time::deltaTime() * _animationSpeed;
        const plat::Vector3 step = _expansionMode == EXPANSION_MODE::Going_Up
                                       ? plat::Vector3{d.x, d.y * speed, 0}
                                       : plat::Vector3{d.x * speed, d.y * speed, 0};
        transform().setPosition(transform().position() + step);
        // Decay for the next step: exp(-2) = 0.14 halfway and exp(-4) = 0.02 at the end, so the
        // motion nearly stops. Going_Up damps only the rise and keeps its sideways drift.
        speed = std::exp(-4.f * t / duration);
        co_await plat::wait::fixedStep();
    }

    t = 0;
    const plat::Vector3 start = transform().position();
    const plat::Vector3 targetScale = transform().localScale() * (1.f / std::max(_scaleDiminutionFactor, 1e-4f));
    while (t < 1) {
        t += plat::Time::deltaTime() * _animationSpeed;
        const float f = std::min(t, 1.f);
        // The counter's position is read anew each step, so a moving counter is still reached. If
        // it is gone, the icon stays put but t runs on and Arrive still comes.
        if (plat::Transform* counter = _itemDisplayerTransform.get())
            transform().setPosition(lerp(start, counter->position(), f));
        // Blends from the current scale, not the starting one, so the shrink runs ahead of the
        // flight.
        transform().setLocalScale(lerp(transform().localScale(), targetScale, f));
        co_await plat::wait::fixedStep();
    }
    Arrive();
}

void RoyalCollectingAnimation::Arrive() {
    if (arrived_) return;
    arrived_ = true;
    if (_playSoundMode == PLAY_SOUND_MODE::End_The_Collect) {
        if (auto* c = Royal_collectinController.get()) c->PlayCollectingSound();
        // Only this sound mode removes the icon on arrival; in the others it is hidden and waits
        // for the controller's timed destroy. The check skips a second destroy when onDestroy led
        // here.
        if (!gameObject().destroying()) plat::destroy(&gameObject());
    }
    if (auto* counter = _itemDisplayer.get()) counter->AddItem(newValue, isCoin);
    _animationRunning = false;
    plat::Log::info("OnCompleted: ");
    auto done = std::move(OnCompleted);
    OnCompleted = nullptr;
    if (done) done();
    if (auto* image = _image.get()) image->setEnabled(false);
}

void RoyalCollectingAnimation::onDestroy() {
    // An icon that never arrived still lets its part in and steps its payment's countdown.
    if (_animationRunning && !arrived_) Arrive();
}
