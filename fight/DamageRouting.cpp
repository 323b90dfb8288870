/*
 * Delivers hits and fight queries through a replaceable route. By default they go to the running
 * fight's hub, which passes each hit to the victim's controller; setRoute puts another receiver in
 * its place. Without a hub, the default route drops hits and particles and answers queries with 0
 * or false.
 */
#include "fight/DamageRouting.h"

#include <algorithm>

#include "fight/EnemyIngameController.h"
#include "fight/GameState.h"
#include "fight/IngameCanvasController.h"
#include "fight/PlayerIngameController.h"
#include "platform/app/Statics.h"
#include "platform/particles/ParticleSystem.h"

namespace {

using Base::IngameCanvasController;

// The running fight's hub and its two controllers.
class HubRoute : public DamageRouting::Route {
public:
    void AddDamage(ClanSkill victim, const DamageRouting::Hit& hit) override {
        IngameCanvasController* hub = IngameCanvasController::Instance();
        if (!hub) return;
        // The critical flag reaches only the enemy, as the player's AddDamage has no parameter for
        // it.
        if (victim == ClanSkill::Player) {
            if (auto* player = hub->playerController.get())
                player->AddDamage(hit.damage, hit.push, hit.species, hit.mustFall);
        } else if (auto* enemy = hub->enemyController.get()) {
            enemy->AddDamage(hit.damage, hit.push, hit.critical, hit.species, hit.mustFall);
        }
    }
    float CriticalPercent(ClanSkill side) const override {
        IngameCanvasController* hub = IngameCanvasController::Instance();
        if (!hub) return 0;
        if (side == ClanSkill::Player) {
            auto* player = hub->playerController.get();
            // A negative percentage is reported as 0, so callers can compare it with a roll
            // directly.
            return player ? std::max(player->_criticalPercent, 0.f) : 0.f;
        }
        auto* enemy = hub->enemyController.get();
        return enemy ? enemy->GetCritical() : 0.f;
    }
    bool IsTutorial() const override {
        IngameCanvasController* hub = IngameCanvasController::Instance();
        return hub && hub->isTutorial;
    }
    bool IsMotion() const override {
        IngameCanvasController* hub = IngameCanvasController::Instance();
        return hub && hub->gameState == Base::GameState::Motion;
    }
    void AddParticle(plat::ParticleSystem& particle) override {
        if (IngameCanvasController* hub = IngameCanvasController::Instance()) hub->AddParticle(particle);
    }
    void RemoveParticle(plat::ParticleSystem& particle) override {
        if (IngameCanvasController* hub = IngameCanvasController::Instance()) hub->RemoveParticle(particle);
    }
};

// Holds no state and looks the hub up on each call, so one object serves successive fights.
HubRoute gHub;
plat::ProcessStatic<DamageRouting::Route*> gRoute{nullptr};

}  // namespace

// Only the pointer is kept, so the caller still owns the route and must keep it alive while it is
// set. Passing null brings back the hub route.
void DamageRouting::setRoute(Route* route) { gRoute = route; }

DamageRouting::Route& DamageRouting::route() {
    Route* r = gRoute.get();
    return r ? *r : gHub;
}
