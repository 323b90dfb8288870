/*
 * Resolves a projectile's trigger contact: damage first, then whether the projectile ends and
 * which effect appears. The contact point goes into Target before anything else, because the
 * effect helpers place their objects there. Subclasses plug in through InstanceEffect, which picks
 * one of the three Show helpers.
 */
#include "fight/physics/BasePhysicCollider.h"

#include "fight/DamageRouting.h"
#include "fight/ObjectPoolerManager.h"
#include "platform/app/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics2d/Collider2D.h"

namespace Base::Physics {

// Any tag other than Bullet counts as a ball.
void BasePhysicCollider::onCreate() { _tag = gameObject().compareTag("Bullet") ? Tag::Bullet : Tag::Ball; }

void BasePhysicCollider::onTriggerEnter2D(plat::Collider2D& other) {
    plat::GameObject& hit = other.gameObject();
    Target = hit.transform().position();

    if (hit.compareTag("Enemy") && clanSkill == ClanSkill::Player) {
        HitCombatant(ClanSkill::Enemy);
    } else if (hit.compareTag("Player") && clanSkill == ClanSkill::Enemy) {
        HitCombatant(ClanSkill::Player);
    }

    if (_tag == Tag::Bullet) {
        // A bullet ends at its first contact, whatever it touched; two bullets cancel out. The
        // other bullet, switched off here, gets no contact of its own in this step.
        gameObject().setActive(false);
        if (hit.compareTag("Bullet")) {
            InstanceEffect();
            if (hit.activeSelf()) hit.setActive(false);
        }
    } else if (hit.compareTag("Ball")) {
        gameObject().setActive(false);
        InstanceEffect();
    }
}

void BasePhysicCollider::HitCombatant(ClanSkill victim) {
    DamageRouting::Hit h;
    h.damage = _damage;
    h.species = SpeciesDamage::Skill;
    if (_tag == Tag::Ball) {
        // Must be read before setOff deactivates the object, because onDisable puts the rule back
        // to Push.
        h.push = _speciesPush == SpeciesPush::Push;
        h.mustFall = false;
        DamageRouting::AddDamage(victim, h);
        // Raised before the effect is placed: a combatant at y 0 gets it at y 1.5.
        Target.y += 1.5f;
        InstanceEffect();
    } else {
        // The comparison is strict: at 30 percent a roll of 29 pushes and a roll of 30 does not,
        // and 0 percent never pushes.
        h.push = DamageRouting::CriticalPercent(clanSkill) > static_cast<float>(plat::Random::range(0, 100));
        if (clanSkill == ClanSkill::Player && DamageRouting::IsTutorial()) h.push = false;
        h.mustFall = true;
        DamageRouting::AddDamage(victim, h);
    }
    if (setOff) gameObject().setActive(false);
}

void BasePhysicCollider::ShowEffect(const PoolerRef& pool) {
    plat::GameObject* fx = pool.GetPooledObject().get();
    // An empty result leaves Effect as it was, so ShowLastEffect can still reuse the earlier
    // object.
    if (!fx) return;
    Effect = fx;
    fx->transform().setPosition({Target.x, Target.y, 0.f});
    fx->setActive(true);
}

void BasePhysicCollider::ShowSharedHitEffect() {
    if (auto* manager = Other::PoolerManager::ObjectPoolerManager::Instance()) ShowEffect(manager->effectHitPooler);
}

void BasePhysicCollider::ShowLastEffect() {
    plat::GameObject* fx = Effect.get();
    if (!fx) return;
    fx->transform().setPosition({Target.x, Target.y, 0.f});
    fx->setActive(true);
}

}  // namespace Base::Physics
