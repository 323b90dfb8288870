#pragma once
// What the damage colliders, the particle hits and the projectiles need of the running fight:
// the victim side's damage intake (the controller's AddDamage), a side's critical percent,
// the tutorial flag and the skill-cinematic phase of the hub, and the hub's list of particle
// systems paused during cinematics. By default this is the hub of the running fight
// (IngameCanvasController::Instance); without one, hits go nowhere and nothing is frozen.
// A test may route it elsewhere.
#include "fight/ClanSkill.h"
#include "fight/physics/SpeciesDamage.h"

namespace plat {
class ParticleSystem;
}

class DamageRouting {
public:
    struct Hit {
        float damage = 0;
        bool push = false;
        bool critical = false;  // the enemy's intake only
        Base::Physics::SpeciesDamage species = Base::Physics::SpeciesDamage::Skill;
        bool mustFall = false;
    };

    class Route {
    public:
        virtual ~Route() = default;
        virtual void AddDamage(ClanSkill victim, const Hit& hit) = 0;
        // The side's critical percent, never below 0.
        virtual float CriticalPercent(ClanSkill side) const = 0;
        virtual bool IsTutorial() const = 0;
        // A skill cinematic is running: projectiles stand still.
        virtual bool IsMotion() const = 0;
        virtual void AddParticle(plat::ParticleSystem& particle) = 0;
        virtual void RemoveParticle(plat::ParticleSystem& particle) = 0;
    };

    static void AddDamage(ClanSkill victim, const Hit& hit) { route().AddDamage(victim, hit); }
    static float CriticalPercent(ClanSkill side) { return route().CriticalPercent(side); }
    static bool IsTutorial() { return route().IsTutorial(); }
    static bool IsMotion() { return route().IsMotion(); }
    static void AddParticle(plat::ParticleSystem& particle) { route().AddParticle(particle); }
    static void RemoveParticle(plat::ParticleSystem& particle) { route().RemoveParticle(particle); }

    // Null goes back to the running fight's hub.
    static void setRoute(Route* route);

private:
    static Route& route();
};
