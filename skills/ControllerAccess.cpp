/*
 * Passes what a skill script asks for or reports to the running fight's controller of the given
 * side. Callers take a route and call it with a side; the default route finds the hub, then that
 * side's controller, and forwards the call. Both are looked up afresh on each call and kept
 * nowhere, so the route follows whichever hub is current. When either is absent, commands are
 * dropped and questions get a neutral answer. Another route can be put in place of the default
 * one.
 */
#include "skills/ControllerAccess.h"

#include "fight/EnemyIngameController.h"
#include "fight/IngameCanvasController.h"
#include "fight/PlayerIngameController.h"
#include "platform/app/Statics.h"

namespace {

using Base::CombatantController;
using Base::EnemyIngameController;
using Base::IngameCanvasController;
using Base::PlayerIngameController;

IngameCanvasController* hub() { return IngameCanvasController::Instance(); }

// Null when there is no hub or when the hub has no player controller; callers test just the one
// pointer for both cases.
PlayerIngameController* player() {
    IngameCanvasController* h = hub();
    return h ? h->playerController.get() : nullptr;
}

EnemyIngameController* enemy() {
    IngameCanvasController* h = hub();
    return h ? h->enemyController.get() : nullptr;
}

// For calls that both controllers share through their base class. Any side other than Player
// counts as the enemy, here and in the branches below.
CombatantController* controller(ClanSkill side) {
    if (side == ClanSkill::Player) return player();
    return enemy();
}

// The running fight's hub and its two controllers. Without a hub nothing is registered, no
// relay goes anywhere and no event counts as inside a skill.
class HubRoute : public ControllerAccess::Route {
public:
    bool HasHub() const override { return hub() != nullptr; }
    // VERSUS, ONEVSONE and an upgrade damage of 1 are the answers while no hub exists. A caller
    // that must tell them from real settings asks HasHub first.
    DataUtils::TYPE_MODE typeMode() const override {
        IngameCanvasController* h = hub();
        return h ? h->typeMode : DataUtils::TYPE_MODE::VERSUS;
    }
    DataUtils::TYPE_CHARACTER_MODE typeCharacterMode() const override {
        IngameCanvasController* h = hub();
        return h ? h->typeCharacterMode : DataUtils::TYPE_CHARACTER_MODE::ONEVSONE;
    }
    int upgradeDamage() const override {
        IngameCanvasController* h = hub();
        return h ? h->upgradeDamage : 1;
    }
    // Reads the hub's flag and clears it in one go, so a request is answered once: with the flag
    // set, the first call returns true and the next false until something sets it again.
    bool TakeAwaken() override {
        IngameCanvasController* h = hub();
        if (!h || !h->awaken) return false;
        h->awaken = false;
        return true;
    }
    // Works as TakeAwaken does, on a flag of its own; taking one leaves the other set.
    bool TakeFight30ATK() override {
        IngameCanvasController* h = hub();
        if (!h || !h->isFight30ATK) return false;
        h->isFight30ATK = false;
        return true;
    }
    void ZoomOut(plat::Transform* cameraTarget, ClanSkill clanSkill, bool check) override {
        if (IngameCanvasController* h = hub()) h->ZoomOut(cameraTarget, clanSkill, check);
    }
    void FogUnActive() override {
        if (IngameCanvasController* h = hub()) h->FogUnActive();
    }

    bool HasController(ClanSkill side) const override { return controller(side) != nullptr; }
    // Branches by side because the two controllers register through different methods, SetPlayer
    // and SetEnemy. The fields are passed by position, so a change to either parameter list has to
    // be matched here. Without a controller the registration is lost, not queued; HasController
    // tells whether it would arrive.
    void Register(ClanSkill side, const ControllerAccess::Registration& r) override {
        if (side == ClanSkill::Player) {
            if (PlayerIngameController* p = player())
                p->SetPlayer(r.record, r.ratio, r.animator, r.combatant, r.cameraTarget, r.tranformState,
                             r.effectTeleport, r.sex);
        } else if (EnemyIngameController* e = enemy()) {
            e->SetEnemy(r.record, r.ratio, r.animator, r.combatant, r.cameraTarget, r.tranformState, r.effectTeleport,
                        r.sex);
        }
    }
    // Takes the callbacks by value and moves each one on, so the controller receives them without
    // a copy made here. They go by position: the order must stay that of the controller's
    // SetEvent. With no controller they are destroyed on return.
    void SetEvent(ClanSkill side, ControllerAccess::Callbacks c) override {
        if (CombatantController* ctl = controller(side))
            ctl->SetEvent(std::move(c.teleportOn), std::move(c.buffOff), std::move(c.defendOn), std::move(c.jumpUp),
                          std::move(c.jumpDown), std::move(c.hit), std::move(c.dead), std::move(c.reset));
    }
    void SetZoomTime(ClanSkill side, Base::ViewCameraState skill2, Base::ViewCameraState skill3) override {
        if (CombatantController* ctl = controller(side)) ctl->SetZoomTime(skill2, skill3);
    }
    void EventMove(ClanSkill side, MoveState state) override {
        if (side == ClanSkill::Player) {
            if (PlayerIngameController* p = player()) p->EventMove(state);
        } else if (EnemyIngameController* e = enemy()) {
            e->EventMove(state);
        }
    }
    // Just one branch runs, so buffOn is moved at most once; if that side has no controller, the
    // callback is dropped without being called from here.
    void EventBuff(ClanSkill side, Callback buffOn) override {
        if (side == ClanSkill::Player) {
            if (PlayerIngameController* p = player()) p->EventBuff(std::move(buffOn));
        } else if (EnemyIngameController* e = enemy()) {
            e->EventBuff(std::move(buffOn));
        }
    }
    void EventDefend(ClanSkill side) override {
        if (side == ClanSkill::Player) {
            if (PlayerIngameController* p = player()) p->EventDefend();
        } else if (EnemyIngameController* e = enemy()) {
            e->EventDefend();
        }
    }
    void EventEndHit(ClanSkill side) override {
        if (CombatantController* ctl = controller(side)) ctl->EventEndHit();
    }
    void EventJump(ClanSkill side) override {
        if (CombatantController* ctl = controller(side)) ctl->EventJump();
    }
    void EventEndJump(ClanSkill side) override {
        if (CombatantController* ctl = controller(side)) ctl->EventEndJump();
    }
    void EventEndAttack(ClanSkill side, int stt) override {
        if (side == ClanSkill::Player) {
            if (PlayerIngameController* p = player()) p->EventEndAttack(stt);
        } else if (EnemyIngameController* e = enemy()) {
            e->EventEndAttack(stt);
        }
    }
    void EventEndSkill(ClanSkill side) override {
        if (CombatantController* ctl = controller(side)) ctl->EventEndSkill();
    }
    void EventResetIdle(ClanSkill side) override {
        if (CombatantController* ctl = controller(side)) ctl->EventResetIdle();
    }
    // The side is the one being hit, not the one that strikes. Only the enemy's AddDamage takes
    // the critical value, so hit.critical is not passed on when the player is the victim.
    void AddDamage(ClanSkill victim, const ControllerAccess::Hit& hit) override {
        if (victim == ClanSkill::Player) {
            if (PlayerIngameController* p = player()) p->AddDamage(hit.damage, hit.push, hit.species, hit.mustFall);
        } else if (EnemyIngameController* e = enemy()) {
            e->AddDamage(hit.damage, hit.push, hit.critical, hit.species, hit.mustFall);
        }
    }
    // False can mean that the side has no controller as well as that it is outside a skill.
    bool IsInSkill(ClanSkill side) const override {
        CombatantController* ctl = controller(side);
        return ctl && ctl->IsInSkill();
    }
    // Each controller reports its state through a method of its own, hence the branch; a side
    // without a controller counts as IDLE.
    PlayerState State(ClanSkill side) const override {
        if (side == ClanSkill::Player) {
            PlayerIngameController* p = player();
            return p ? p->PlayerState() : PlayerState::IDLE;
        }
        EnemyIngameController* e = enemy();
        return e ? e->EnemyState() : PlayerState::IDLE;
    }
    float GetCritical(ClanSkill side) const override {
        CombatantController* ctl = controller(side);
        return ctl ? ctl->GetCritical() : 0.f;
    }
    // Takes no side, because it goes to the enemy controller alone.
    void AiCheckDefend(bool isSkill1, bool isNormal) override {
        if (EnemyIngameController* e = enemy()) e->AiCheckDefend(isSkill1, isNormal);
    }
    // Null without a controller, so callers have to test the result before using the transform.
    plat::Transform* Combatant(ClanSkill side) const override {
        CombatantController* ctl = controller(side);
        return ctl ? ctl->self() : nullptr;
    }
};

// Has no data members, so this one object can serve every fight in turn.
HubRoute gHub;
plat::ProcessStatic<ControllerAccess::Route*> gRoute{nullptr};

}  // namespace

// Keeps the bare pointer and takes no ownership: the route must outlive its use here, or be
// replaced first. Null brings the hub route back.
void ControllerAccess::setRoute(Route* route) { gRoute = route; }

// Returns a usable route even when none has been set, so callers need no null test. A reference
// held across a setRoute call still points at the earlier route; asking again gives the current
// one.
ControllerAccess::Route& ControllerAccess::route() {
    Route* r = gRoute.get();
    return r ? *r : gHub;
}
