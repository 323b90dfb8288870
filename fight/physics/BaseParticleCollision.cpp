/*
 * Turns particle contacts into damage on the opposing combatant. A contact is filtered by tag and
 * side, optionally limited to one per activation, sent to DamageRouting and then counted to decide
 * whether the sound plays. Enabling and disabling keep the hub's particle list and these counters
 * in step with the object's activity.
 */
#include "fight/physics/BaseParticleCollision.h"

#include "core/AudioManager.h"
#include "fight/DamageRouting.h"
#include "fight/physics/SpeciesDamage.h"
#include "platform/core/Transform.h"

void BaseParticleCollision::onEnable() {
    if (!_particleSystem) _particleSystem = gameObject().getComponent<plat::ParticleSystem>();
    if (plat::ParticleSystem* p = _particleSystem.get()) DamageRouting::AddParticle(*p);
    _turn = 0;
}

void BaseParticleCollision::onDisable() {
    if (plat::ParticleSystem* p = _particleSystem.get()) DamageRouting::RemoveParticle(*p);
    // Rearms the single hit; otherwise a reused object would do no damage after its first
    // activation.
    if (isTotalCollision) _activeDamage = false;
}

void BaseParticleCollision::onParticleCollision(plat::GameObject& other) {
    target = other.transform().position();
    ClanSkill victim;
    if (other.compareTag("Enemy") && clanSkill == ClanSkill::Player) {
        victim = ClanSkill::Enemy;
    } else if (other.compareTag("Player") && clanSkill == ClanSkill::Enemy) {
        victim = ClanSkill::Player;
    } else {
        return;
    }
    if (isTotalCollision) {
        if (_activeDamage) return;
        _activeDamage = true;
    }
    DamageRouting::Hit hit;
    hit.damage = _damage;
    hit.push = true;
    hit.species = Base::Physics::SpeciesDamage::Skill;
    hit.mustFall = false;
    DamageRouting::AddDamage(victim, hit);

    if (turnFx <= 0) {
        Effect();
        return;
    }
    // With turnFx 3 the counter runs 0, 1, 2 and wraps, so hits 1, 4 and 7 sound.
    if (_turn == 0) Effect();
    if (++_turn >= turnFx) _turn = 0;
}

void BaseParticleCollision::Effect() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundFX(audio->skillHit);
}
