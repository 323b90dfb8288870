#pragma once
// Damage from the particles of a skill effect: each particle collision with the other side's
// combatant (tagged "Enemy" for the player side, "Player" for the enemy side) is a pushing
// skill hit of damage. With isTotalCollision only the first collision of an activation hurts.
// The hit sound plays on the first hit and then every turnFx-th one (every hit when turnFx
// is 0 or less). While the object is active its particle system is listed with the fight's
// hub, which pauses it during skill cinematics.
#include "fight/ClanSkill.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/particles/ParticleSystem.h"

class BaseParticleCollision : public plat::Behaviour {
public:
    ClanSkill clanSkill = ClanSkill::Player;
    bool isTotalCollision = false;
    int turnFx = 0;
    plat::Ref<plat::GameObject> effect;  // kept for the templates; no rule reads it
    // Where the object hit last was.
    plat::Vector2 target{};

    float damage() const { return _damage; }
    void damage(float value) { _damage = value; }

    // The hit sound.
    virtual void Effect();

protected:
    void onEnable() override;
    void onDisable() override;
    void onParticleCollision(plat::GameObject& other) override;

private:
    int _turn = 0;
    float _damage = 0;
    bool _activeDamage = false;
    plat::Ref<plat::ParticleSystem> _particleSystem;
};
