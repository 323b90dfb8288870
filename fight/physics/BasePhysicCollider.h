#pragma once
// The damage collider of a pooled skill object (bullet, wave, ball), next to the object's
// trigger shape. Its side (clanSkill) hurts only the other side's combatant: on contact with
// an object tagged "Enemy" (player side) or "Player" (enemy side) it hands the hit to that
// combatant's controller. Bullets also vanish on any contact and cancel other bullets; balls
// cancel other balls. Subclasses choose the impact effect (InstanceEffect).
//
// The spawning script sets Damage and, for balls, SetPush each time it takes the object from
// its pool; the push rule goes back to Push whenever the object is deactivated.
#include "fight/ClanSkill.h"
#include "fight/physics/SpeciesPush.h"
#include "fight/physics/Tag.h"
#include "fight/poolers/PoolerRef.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"

namespace Base::Physics {

class BasePhysicCollider : public plat::Behaviour {
public:
    ClanSkill clanSkill = ClanSkill::Player;
    bool setOff = false;
    // The impact effect shown last.
    plat::Ref<plat::GameObject> Effect;
    // Where the last contact was: the other collider's object, raised by 1.5 for a ball's hit.
    plat::Vector2 Target{};

    float Damage() const { return _damage; }
    void Damage(float value) { _damage = value; }
    void SetPush(SpeciesPush set) { _speciesPush = set; }
    SpeciesPush speciesPush() const { return _speciesPush; }
    Tag tag() const { return _tag; }

    // Shows the impact effect at Target; the base shows none.
    virtual void InstanceEffect() {}

protected:
    void onCreate() override;
    void onDisable() override { _speciesPush = SpeciesPush::Push; }
    void onTriggerEnter2D(plat::Collider2D& other) override;

    // Takes an effect from the pool, keeps it in Effect, places it at Target and shows it.
    void ShowEffect(const PoolerRef& pool);
    // The shared hit spark of the pool manager.
    void ShowSharedHitEffect();
    // Moves the last effect to Target and shows it again.
    void ShowLastEffect();

private:
    void HitCombatant(ClanSkill victim);

    SpeciesPush _speciesPush = SpeciesPush::Push;
    Tag _tag = Tag::Ball;
    float _damage = 0;
};

}  // namespace Base::Physics
