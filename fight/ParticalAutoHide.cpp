/*
 * Starts an effect's particles on enable, then deactivates its object once a per-frame countdown
 * runs out.
 */
#include "fight/ParticalAutoHide.h"

#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

void ParticalAutoHide::onEnable() {
    if (plat::ParticleSystem* p = particleSystem.get()) p->play();
    for (const auto& ref : particleSystems)
        if (plat::ParticleSystem* p = ref.get()) p->play();
    // Refilled at each enable, so an effect shown again gets its full time.
    _delayTime = delayTime;
}

void ParticalAutoHide::update() {
    if (_delayTime <= 0) return;
    _delayTime -= plat::Time::deltaTime();
    if (_delayTime <= 0) gameObject().setActive(false);
}
