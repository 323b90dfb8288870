/*
 * Plays the fight behind ControllerAccess: constructing it installs it as the route and destroying
 * it clears the route, so it must be alive before a script is activated. Calls about a combatant
 * are filed under that side's record through side(), while hits, AI notices and hub calls go into
 * lists shared by both sides. Queries answer from plain fields that a test sets beforehand.
 * Nothing is simulated: a recorded hit changes no state, and a relay does not move a combatant out
 * of IDLE.
 */
#pragma once
// A stand-in for the running fight that the skill scripts talk to (ControllerAccess): it
// records registrations, relays, hits and notices, and answers the state, guard and critical
// queries from fields a test sets. Installed for its lifetime.
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "skills/ControllerAccess.h"

namespace skilltest {

class FakeFight : public ControllerAccess::Route {
public:
    // Relays are only logged here, so a test that needs an attacking or casting combatant has to
    // set state itself.
    struct Side {
        PlayerState state = PlayerState::IDLE;
        float critical = 0;
        plat::Ref<plat::Transform> combatant;
        std::vector<ControllerAccess::Registration> registrations;
        ControllerAccess::Callbacks callbacks;
        bool hasCallbacks = false;
        Base::ViewCameraState zoom2 = Base::ViewCameraState::Active;
        Base::ViewCameraState zoom3 = Base::ViewCameraState::Active;
        std::vector<std::string> relays;
        // Kept from the last EventBuff and not run by the fake; a test calls it to play the moment
        // the buff takes effect.
        Callback buffOn;
    };
    struct Damage {
        ClanSkill victim;
        ControllerAccess::Hit hit;
    };

    FakeFight() { ControllerAccess::setRoute(this); }
    // Clears the route without checking whose it is. When one fake replaces another, the old one
    // must be destroyed first; otherwise its destructor would remove the route the new one has
    // just set.
    ~FakeFight() override { ControllerAccess::setRoute(nullptr); }
    // A copy would not install itself, yet its destructor would still clear the route.
    FakeFight(const FakeFight&) = delete;
    FakeFight& operator=(const FakeFight&) = delete;

    Side& side(ClanSkill s) { return s == ClanSkill::Player ? player : enemy; }
    const Side& side(ClanSkill s) const { return s == ClanSkill::Player ? player : enemy; }

    Side player, enemy;
    DataUtils::TYPE_MODE mode = DataUtils::TYPE_MODE::VERSUS;
    DataUtils::TYPE_CHARACTER_MODE teams = DataUtils::TYPE_CHARACTER_MODE::ONEVSONE;
    int upgrade = 3;
    bool awaken = false;
    bool fight30 = false;
    std::vector<Damage> damage;
    std::vector<std::pair<bool, bool>> notices;  // AiCheckDefend(isSkill1, isNormal)
    std::vector<std::string> calls;              // "ZoomOut Player 0", "FogUnActive"

    bool HasHub() const override { return true; }
    DataUtils::TYPE_MODE typeMode() const override { return mode; }
    DataUtils::TYPE_CHARACTER_MODE typeCharacterMode() const override { return teams; }
    int upgradeDamage() const override { return upgrade; }
    // Reading consumes the flag: the first call after a test sets it returns true and the next
    // returns false. A test can look at the field afterwards to see whether a script asked.
    bool TakeAwaken() override {
        const bool was = awaken;
        awaken = false;
        return was;
    }
    bool TakeFight30ATK() override {
        const bool was = fight30;
        fight30 = false;
        return was;
    }
    // The text holds the side and the check flag, so the enemy with check true gives "ZoomOut
    // Enemy 1". The transform is not recorded.
    void ZoomOut(plat::Transform*, ClanSkill clanSkill, bool check) override {
        calls.push_back(std::string("ZoomOut ") + (clanSkill == ClanSkill::Player ? "Player " : "Enemy ") +
                        (check ? "1" : "0"));
    }
    void FogUnActive() override { calls.push_back("FogUnActive"); }
    bool HasController(ClanSkill) const override { return true; }
    // Registrations pile up in order while combatant follows the latest one, so after a form swap
    // index 0 is the old form, index 1 the new one, and Combatant answers with the new one.
    void Register(ClanSkill s, const ControllerAccess::Registration& r) override {
        side(s).registrations.push_back(r);
        side(s).combatant = r.combatant;
    }
    void SetEvent(ClanSkill s, ControllerAccess::Callbacks c) override {
        side(s).callbacks = std::move(c);
        side(s).hasCallbacks = true;
    }
    void SetZoomTime(ClanSkill s, Base::ViewCameraState z2, Base::ViewCameraState z3) override {
        side(s).zoom2 = z2;
        side(s).zoom3 = z3;
    }
    void EventMove(ClanSkill s, MoveState m) override {
        // Whatever is not BACK is logged as FRONT.
        side(s).relays.push_back(m == MoveState::BACK ? "EventMove BACK" : "EventMove FRONT");
    }
    void EventBuff(ClanSkill s, Callback buffOn) override {
        side(s).relays.push_back("EventBuff");
        side(s).buffOn = std::move(buffOn);
    }
    void EventDefend(ClanSkill s) override { side(s).relays.push_back("EventDefend"); }
    void EventEndHit(ClanSkill s) override { side(s).relays.push_back("EventEndHit"); }
    void EventJump(ClanSkill s) override { side(s).relays.push_back("EventJump"); }
    void EventEndJump(ClanSkill s) override { side(s).relays.push_back("EventEndJump"); }
    void EventEndAttack(ClanSkill s, int stt) override {
        side(s).relays.push_back("EventEndAttack " + std::to_string(stt));
    }
    void EventEndSkill(ClanSkill s) override { side(s).relays.push_back("EventEndSkill"); }
    void EventResetIdle(ClanSkill s) override { side(s).relays.push_back("EventResetIdle"); }
    void AddDamage(ClanSkill victim, const ControllerAccess::Hit& hit) override { damage.push_back({victim, hit}); }
    bool IsInSkill(ClanSkill s) const override { return side(s).state == PlayerState::SKILL; }
    PlayerState State(ClanSkill s) const override { return side(s).state; }
    float GetCritical(ClanSkill s) const override { return side(s).critical; }
    void AiCheckDefend(bool isSkill1, bool isNormal) override { notices.emplace_back(isSkill1, isNormal); }
    plat::Transform* Combatant(ClanSkill s) const override { return side(s).combatant.get(); }
};

}  // namespace skilltest
