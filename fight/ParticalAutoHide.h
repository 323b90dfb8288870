#pragma once
// Plays the particles of an effect when it is shown and hides the effect delayTime game
// seconds later (never, when delayTime is 0 or less). The countdown runs in every fight
// phase, skill cinematics included.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/particles/ParticleSystem.h"

class ParticalAutoHide : public plat::Behaviour {
public:
    float delayTime = 0;
    plat::Ref<plat::ParticleSystem> particleSystem;
    std::vector<plat::Ref<plat::ParticleSystem>> particleSystems;

    float timeLeft() const { return _delayTime; }

protected:
    void onEnable() override;
    void update() override;

private:
    float _delayTime = 0;
};
