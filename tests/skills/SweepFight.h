#pragma once
// The fight stand-in of the skill sweeps: the FakeFight of the scripts' calls, which also
// routes the projectiles' hits (DamageRouting), and one log of every hit in the order it
// landed, whichever way it came.
#include <vector>

#include "fight/DamageRouting.h"
#include "tests/skills/FakeFight.h"

namespace skilltest {

class SweepFight : public FakeFight, public DamageRouting::Route {
public:
    struct Landed {
        ClanSkill victim;
        float damage;
        bool push;
        bool direct;  // from a script's own hit (a throw's arrival included), not a projectile
    };

    SweepFight() { DamageRouting::setRoute(this); }
    ~SweepFight() override { DamageRouting::setRoute(nullptr); }

    std::vector<Landed> landed;

    // The scripts' own hits.
    void AddDamage(ClanSkill victim, const ControllerAccess::Hit& hit) override {
        FakeFight::AddDamage(victim, hit);
        landed.push_back({victim, hit.damage, hit.push, true});
    }
    // The projectiles' hits; no critical, so a bullet knocks back only by its collider's rule.
    void AddDamage(ClanSkill victim, const DamageRouting::Hit& hit) override {
        landed.push_back({victim, hit.damage, hit.push, false});
    }
    float CriticalPercent(ClanSkill) const override { return 0; }
    bool IsTutorial() const override { return false; }
    bool IsMotion() const override { return false; }
    void AddParticle(plat::ParticleSystem&) override {}
    void RemoveParticle(plat::ParticleSystem&) override {}
};

}  // namespace skilltest
