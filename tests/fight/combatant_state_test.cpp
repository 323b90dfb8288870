// The combatant state machine both controllers share: the return-to-idle gate, the state
// setter's entry rules, the relays' gates, the per-frame steps and the stop and freeze rules.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "fight/AnimatorBoolName.h"
#include "fight/FightFixture.h"
#include "fight/GeneralIndex.h"
#include "platform/tween/Tweens.h"

namespace {

using Base::CombatantController;
using Base::GameState;
using fighttest::FightFixture;
using State = PlayerState;

// Lets one test body run against both controllers. They share a base class, but each names its
// state property differently, so stateOf and setState choose the right one.
class CombatantState : public FightFixture {
protected:
    CombatantController& side(ClanSkill s) {
        // The cast gives both branches a common type; the conditional operator cannot find the
        // shared base class by itself.
        return s == ClanSkill::Player ? static_cast<CombatantController&>(*player) : *enemy;
    }
    plat::Animator& animatorOf(ClanSkill s) { return *(s == ClanSkill::Player ? playerBody : enemyBody).animator; }
    State stateOf(ClanSkill s) { return s == ClanSkill::Player ? player->PlayerState() : enemy->EnemyState(); }
    void setState(ClanSkill s, State v) {
        if (s == ClanSkill::Player)
            player->PlayerState(v);
        else
            enemy->EnemyState(v);
    }
};

// --- The return to idle.

struct GateCase {
    const char* name;
    State state;
    // Puts the one obstacle in place, on the animator or on the controller. It runs after
    // everything has been set to rest, so it is the only thing that can hold the state.
    std::function<void(plat::Animator&, CombatantController&)> set;
    bool returns;
};

TEST_F(CombatantState, ResetIdleReturnsOnlyWhenTheStatesParametersAreAtRest) {
    using A = plat::Animator;
    using C = CombatantController;
    // Each state is held by its own parameters, and some by a further one: the guard also waits
    // for the charge to be released, and a skill for a combo step, a running cinematic or a
    // transition into a skill clip. The rows whose set function does nothing show that the state
    // itself never blocks the return.
    const std::vector<GateCase> cases = {
        {"idle", State::IDLE, [](A&, C&) {}, true},
        {"walking", State::MOVE, [](A& a, C&) { a.setFloat("walk", 1); }, false},
        {"walk released", State::MOVE, [](A& a, C&) { a.setFloat("walk", 0); }, true},
        {"charge held", State::BUFF, [](A& a, C&) { a.setBool("buff", true); }, false},
        {"guard held", State::DEFEND, [](A& a, C&) { a.setBool("defend", true); }, false},
        {"guard with charge held", State::DEFEND, [](A& a, C&) { a.setBool("buff", true); }, false},
        {"combo step playing", State::ATTACK, [](A& a, C&) { a.setInteger("attack", 2); }, false},
        {"combo over", State::ATTACK, [](A&, C&) {}, true},
        {"skill", State::SKILL, [](A&, C&) {}, true},
        {"moving into skill1", State::SKILL, [](A& a, C&) { a.setScriptedTransition("skill1"); }, false},
        {"cinematic running", State::SKILL, [](A&, C& c) { c._isCinematic = true; }, false},
        {"hit clip", State::HIT, [](A& a, C&) { a.setInteger("hit", 3); }, false},
        {"knocked down", State::HIT, [](A& a, C&) { a.setBool("hit_jump", true); }, false},
        {"hit over", State::HIT, [](A&, C&) {}, true},
        {"rising", State::JUMP, [](A& a, C&) { a.setInteger("jump_front", 2); }, false},
        {"backward take-off", State::JUMP, [](A& a, C&) { a.setInteger("jump_back", 1); }, false},
        {"dashing", State::DASH, [](A& a, C&) { a.setBool("dash", true); }, false},
        {"dropping", State::FALL, [](A& a, C&) { a.setBool("fall", true); }, false},
        {"transforming", State::ACTIVE, [](A& a, C&) { a.setBool("active", true); }, false},
        {"win pose", State::WIN, [](A& a, C&) { a.setBool("win", true); }, false},
        {"death pose", State::DEAD, [](A& a, C&) { a.setBool("dead", true); }, false},
        {"skill over a combo step", State::SKILL, [](A& a, C&) { a.setInteger("attack", 1); }, false},
    };
    for (ClanSkill s : {ClanSkill::Player, ClanSkill::Enemy})
        for (const GateCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (s == ClanSkill::Player ? " (player)" : " (enemy)"));
            plat::Animator& a = animatorOf(s);
            // The animators live on from case to case. A parameter left over from the previous one
            // would hold the state and hide what this case is about.
            for (const char* p : {"walk"}) a.setFloat(p, 0);
            for (const char* p : {"attack", "hit", "jump_front", "jump_back"}) a.setInteger(p, 0);
            for (const char* p : {"buff", "defend", "dash", "fall", "hit_jump", "active", "win", "dead"})
                a.setBool(p, false);
            a.setScriptedTransition("");
            CombatantController& controller = side(s);
            controller._isCinematic = false;
            setState(s, c.state);
            // A marker: the return must reset the direction together with the state, while a
            // refused return must leave both as they were.
            controller._moveState = MoveState::FRONT;
            c.set(a, controller);
            controller.EventResetIdle();
            EXPECT_EQ(stateOf(s), c.returns ? State::IDLE : c.state);
            EXPECT_EQ(controller._moveState, c.returns ? MoveState::IDLE : MoveState::FRONT);
        }
}

TEST_F(CombatantState, TheReturnFromAKnockDownResumesTheFightOnlyWhileItIsStillWaiting) {
    struct Case {
        const char* name;
        float opponentHeight;
        GameState meanwhile;
        // The wait is longer with the opponent in the air, 0.75 against 0.35 seconds. The test
        // looks 0.05 seconds before and after that moment, so a resume that comes too early fails
        // as well as one that comes too late.
        float resumesAfter;  // seconds; 0: never
    };
    for (const Case& c : {Case{"opponent on the ground", 0.f, GameState::Waiting, 0.35f},
                          Case{"opponent in the air", 2.f, GameState::Waiting, 0.75f},
                          Case{"the fight ended meanwhile", 0.f, GameState::After, 0.f}}) {
        SCOPED_TRACE(c.name);
        enemyBody.object->transform().setPosition({5, c.opponentHeight});
        // Set in each round, because the round before has ended with Playing.
        hub->GameState(GameState::Waiting);
        player->PlayerState(State::HIT);
        // This flag marks the return as one from a knock-down. EventResetIdle uses it up, so a
        // later return to idle does not resume the fight a second time.
        player->_fallDone = true;
        player->EventResetIdle();
        EXPECT_FALSE(player->_fallDone);
        // Changed after the resume has been scheduled. The phase therefore has to be tested when
        // the delay is over and not when it starts, or a fight that ended in between would be
        // running again.
        hub->GameState(c.meanwhile);
        if (c.resumesAfter > 0) {
            driver().runFor(c.resumesAfter - 0.05f);
            EXPECT_EQ(hub->GameState(), c.meanwhile);
            driver().runFor(0.1f);
            EXPECT_EQ(hub->GameState(), GameState::Playing);
        } else {
            // Longer than both delays, so a resume that was merely late would be seen.
            driver().runFor(1.f);
            EXPECT_EQ(hub->GameState(), c.meanwhile);
        }
    }
}

// --- The state setter.

TEST_F(CombatantState, EveryChangeToAStateOtherThanChargingEndsTheCharge) {
    for (ClanSkill s : {ClanSkill::Player, ClanSkill::Enemy}) {
        SCOPED_TRACE(s == ClanSkill::Player ? "player" : "enemy");
        int buffOff = 0;
        // The second of the eight callbacks is the one for the end of the charge; the others stay
        // empty.
        side(s).SetEvent({}, [&] { ++buffOff; }, {}, {}, {}, {}, {}, {});
        setState(s, State::IDLE);
        // Setting the present state again does nothing, so the callback is not repeated.
        EXPECT_EQ(buffOff, 0) << "the state it already has";
        setState(s, State::MOVE);
        // It fires even though no charge was running: the setter looks at the new state only, so
        // listeners must accept an end without a beginning.
        EXPECT_EQ(buffOff, 1) << "idle to walking";
        setState(s, State::BUFF);
        EXPECT_EQ(buffOff, 1) << "into the charge";
        setState(s, State::BUFF);
        setState(s, State::ATTACK);
        EXPECT_EQ(buffOff, 2);
        // The callback refers to a local counter of this round, so it is taken off before the
        // counter goes out of scope.
        side(s).SetEvent({}, {}, {}, {}, {}, {}, {}, {});
    }
}

TEST_F(CombatantState, EnteringTheChargeAimsTheEnemyAtItsTargetMana) {
    // Cleared first, so that the value found afterwards must come from entering the charge. With
    // full mana there is one candidate left, which takes chance out of the result.
    enemy->_targetMp = 0;
    enemy->Mp(enemy->_maxMp);  // a single candidate: the maximum
    enemy->EnemyState(State::BUFF);
    EXPECT_FLOAT_EQ(enemy->_targetMp, enemy->_maxMp);
}

// --- The relays.

TEST_F(CombatantState, ThePlayersWalkStartsOnlyWithChargeAndGuardReleased) {
    struct Case {
        State from;
        bool buff, defend;
        bool walks;
    };
    // Charge and guard are states one can walk out of, but only once their animator flags are off.
    // The fourth and fifth rows hold a flag while idle and show that the flag alone is enough to
    // refuse the walk.
    for (const Case& c : {Case{State::IDLE, false, false, true}, Case{State::BUFF, false, false, true},
                          Case{State::DEFEND, false, false, true}, Case{State::IDLE, true, false, false},
                          Case{State::IDLE, false, true, false}, Case{State::ATTACK, false, false, false},
                          Case{State::HIT, false, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.from));
        player->PlayerState(c.from);
        // No direction yet, so the request for FRONT counts as a change and sets the starting
        // speed.
        player->_moveState = MoveState::IDLE;
        player->BoolBuff(c.buff);
        player->BoolDefend(c.defend);
        player->EventMove(MoveState::FRONT);
        EXPECT_EQ(player->PlayerState() == State::MOVE, c.walks);
        if (c.walks) {
            EXPECT_FLOAT_EQ(player->_currentSpeed, 4.25f);
        }
        player->BoolBuff(false);
        player->BoolDefend(false);
    }
    // A change of direction restarts the walk; the same direction keeps its speed.
    player->PlayerState(State::MOVE);
    player->_moveState = MoveState::FRONT;
    // Set to another value than the starting speed, so that a restart would show. The same
    // direction leaves 8.5 alone, while turning back drops to 2.125, half the forward start of
    // 4.25.
    player->_currentSpeed = 8.5f;
    player->EventMove(MoveState::FRONT);
    EXPECT_FLOAT_EQ(player->_currentSpeed, 8.5f);
    player->EventMove(MoveState::BACK);
    EXPECT_FLOAT_EQ(player->_currentSpeed, 2.125f);
}

TEST_F(CombatantState, TheEnemyWalksOnlyWhenItsWalkIsSetAndStartsOnlyFromIdle) {
    enemy->EventMove(MoveState::FRONT);
    EXPECT_EQ(enemy->EnemyState(), State::IDLE) << "walk is 0";
    enemy->BoolWalk(1);
    enemy->EnemyState(State::ATTACK);
    // The direction is taken over although the state is refused, so it can be BACK while the enemy
    // is still attacking.
    enemy->EventMove(MoveState::BACK);
    EXPECT_EQ(enemy->EnemyState(), State::ATTACK);
    EXPECT_EQ(enemy->_moveState, MoveState::BACK) << "the direction is stored in any state";
    enemy->EnemyState(State::IDLE);
    enemy->EventMove(MoveState::FRONT);
    EXPECT_EQ(enemy->EnemyState(), State::MOVE);
    EXPECT_FLOAT_EQ(enemy->_currentSpeed, 4.25f);
}

TEST_F(CombatantState, AComboStepCannotStartOverAHitReactionButAlwaysEnds) {
    player->BoolHit(2);
    player->BoolAttack(1);
    EXPECT_EQ(player->BoolAttack(), 0);
    player->BoolHit(0);
    // The step is set while no hit is playing and the hit comes afterwards. Zero must pass even
    // then, or the combo parameter would stay at 3 and keep the combatant from returning to idle.
    player->BoolAttack(3);
    player->BoolHit(1);
    player->BoolAttack(0);
    EXPECT_EQ(player->BoolAttack(), 0);
}

// --- Per-frame steps.

TEST_F(CombatantState, WalkingAcceleratesToItsCapAndStopsAtTheArenaEnd) {
    playing();
    enemyBody.object->transform().setPosition({-10, 0});  // behind, so the player faces left
    // One frame for the player to turn towards the enemy, which makes left the forward direction.
    step();
    player->_left = true;
    player->BoolWalk(1);
    player->EventMove(MoveState::FRONT);
    EXPECT_FLOAT_EQ(player->_currentSpeed, 4.25f);
    driver().runFor(0.5f);
    EXPECT_FLOAT_EQ(player->_currentSpeed, 8.5f);
    driver().runFor(2.f);
    // From -5 at up to 8.5 a second, 2.5 seconds would carry the player far beyond -10.5, so it is
    // the arena end that stops it there.
    EXPECT_FLOAT_EQ(at(playerBody).x, -10.5f);

    player->_left = false;
    player->_right = true;
    player->EventMove(MoveState::BACK);
    EXPECT_FLOAT_EQ(player->_currentSpeed, 2.125f);
    driver().runFor(0.5f);
    // Walking backward starts at half the forward speed and is capped at half as well: 2.125 up to
    // 4.25, against 4.25 up to 8.5.
    EXPECT_FLOAT_EQ(player->_currentSpeed, 4.25f);
}

TEST_F(CombatantState, TheChargeRateRisesOverTheFirstSecondAndStopsAtFullMana) {
    playing();
    player->Mp(0);
    // The charge needs the key flag, the animator flag and the event; at full mana the controller
    // itself takes both flags back.
    player->_buff = true;
    player->BoolBuff(true);
    player->EventBuff({});
    ASSERT_EQ(player->PlayerState(), State::BUFF);
    driver().runFor(1.f);
    // The rate climbs evenly from 0 to 100 during the first second, an average of 50, which gives
    // about 50 mana. The tolerance covers the adding up in frames.
    EXPECT_NEAR(player->Mp(), 50.f, 2.f);
    EXPECT_NEAR(player->_speedBuff, 100.f, 0.01f);
    // At 100 a second this would add 600, so the exact maximum afterwards shows the limit at work.
    driver().runFor(6.f);
    EXPECT_FLOAT_EQ(player->Mp(), player->_maxMp);
    EXPECT_FALSE(player->BoolBuff());
    EXPECT_FALSE(player->_buff);
}

TEST_F(CombatantState, TheComboRecoilCountsOnlyWhileNoFurtherStepIsAsked) {
    playing();
    struct Case {
        int step;
        float recoil;
    };
    for (const Case& c : {Case{2, 0.25f}, Case{5, 0.6f}}) {
        SCOPED_TRACE(c.step);
        player->PlayerState(State::ATTACK);
        // The requested step equals the one being played, so nothing further is asked for and the
        // recoil may run. The last step has the longer recoil, 0.6 against 0.25.
        player->_currentAttack = c.step;
        player->BoolAttack(c.step);
        player->EventEndAttack(c.step);
        EXPECT_FLOAT_EQ(player->_currentRecoilAttack, c.recoil);
        driver().runFor(c.recoil - 0.05f);
        EXPECT_EQ(player->BoolAttack(), c.step);
        driver().runFor(0.1f);
        EXPECT_EQ(player->BoolAttack(), 0);
        EXPECT_EQ(player->_currentAttack, 0);
    }
    // A requested step holds the recoil.
    player->_currentAttack = 3;
    player->BoolAttack(2);
    player->_currentRecoilAttack = 0.25f;
    driver().runFor(1.f);
    EXPECT_FLOAT_EQ(player->_currentRecoilAttack, 0.25f);
}

// --- Hit points and mana.

TEST_F(CombatantState, ManaClampsAtTheTopOnlyAndTheEnemyNeverReadsBelowZero) {
    player->Mp(900);
    EXPECT_FLOAT_EQ(player->Mp(), player->_maxMp);
    // Nothing stops the player's mana at the bottom. The enemy stores the same -20 but reads as 0,
    // so its field and its getter can differ.
    player->Mp(-20);
    EXPECT_FLOAT_EQ(player->Mp(), -20.f);
    enemy->Mp(-20);
    EXPECT_FLOAT_EQ(enemy->_currentMp, -20.f);
    EXPECT_FLOAT_EQ(enemy->Mp(), 0.f);
    enemy->Hp(-3);
    EXPECT_FLOAT_EQ(enemy->Hp(), 0.f);
    EXPECT_FLOAT_EQ(hub->enemyHp->fillAmount(), 0.f);
}

// --- Freezing and stopping.

TEST_F(CombatantState, AFreezeHoldsTheMovementUntilTheRelease) {
    plat::Transform& body = enemyBody.object->transform();
    // The enemy stands to the right of 0, so while the tween runs x gets smaller, and the last
    // comparison looks for exactly that.
    plat::tween::moveX(body, 0, 1.f);
    step(5);
    const float x = body.position().x;
    enemy->SetAnimator(0);
    // Freezes are not counted: two of them are undone by a single release at speed 1.
    enemy->SetAnimator(0);  // frozen twice: still frozen
    step(20);
    EXPECT_FLOAT_EQ(body.position().x, x);
    EXPECT_FLOAT_EQ(enemy->GetAnimatorSpeed(), 0.f);
    // Only full speed releases the movement. A slowed animation leaves the tween paused, so the
    // body cannot slide on under it.
    enemy->SetAnimator(0.75f);
    step(5);
    EXPECT_FLOAT_EQ(body.position().x, x) << "a slower animation does not release";
    enemy->SetAnimator(1);
    step(5);
    EXPECT_LT(body.position().x, x);
    EXPECT_FALSE(enemy->_isTweenPause);
}

TEST_F(CombatantState, AStopInTheAirDropsTheCombatantToTheGround) {
    playing();
    playerBody.object->transform().setPosition({-5, 2});
    player->PlayerState(State::JUMP);
    player->BoolJumpFront(2);
    // Height 2 is what makes the difference: a combatant stopped in the air goes to FALL and is
    // brought down to 0 first, since idle would leave it hanging there.
    player->StopAction(true);
    EXPECT_EQ(player->PlayerState(), State::FALL);
    EXPECT_TRUE(player->BoolFall());
    driver().runFor(0.4f);
    EXPECT_FLOAT_EQ(at(playerBody).y, 0.f);
    EXPECT_FALSE(player->BoolFall());
    // The animators are scripted in this fixture, so the test itself has to call the event that
    // returns the combatant to idle after landing.
    player->EventResetIdle();
    EXPECT_EQ(player->PlayerState(), State::IDLE);
}

TEST_F(CombatantState, StoppingEndsTheCombatantsOwnCinematicAndEveryMove) {
    playing();
    player->PlayerState(State::SKILL);
    // The flag and the zoom on the player's own camera target go together. Stopping has to undo
    // both: a cinematic left listed would keep the fight in Motion and the enemy frozen.
    player->_isCinematic = true;
    hub->ZoomIn(playerBody.cameraTarget, Base::ViewCameraState::Normal, ClanSkill::Player);
    player->BoolAttack(2);
    player->BoolDash(true);
    player->ResetActionBoolIfActive(false);
    EXPECT_EQ(player->PlayerState(), State::IDLE);
    EXPECT_FALSE(hub->IsZooming(playerBody.cameraTarget));
    EXPECT_EQ(hub->GameState(), GameState::Playing);
    EXPECT_FLOAT_EQ(enemy->GetAnimatorSpeed(), 1.f) << "the opponent is released";
    EXPECT_EQ(player->BoolAttack(), 0);
    EXPECT_FALSE(player->BoolDash());
    EXPECT_FALSE(player->_isCinematic);
}

// --- The damage intake's gate.

TEST_F(CombatantState, HitsCountOnlyInARunningFightOnAStandingCombatantOfAFreeAttacker) {
    using Physics = Base::Physics::SpeciesDamage;
    struct Case {
        const char* name;
        // Each function breaks one condition of the gate and leaves the others fulfilled, so a row
        // that fails points to its rule.
        std::function<void()> set;
        bool counts;
    };
    const std::vector<Case> cases = {
        {"a running fight", [] {}, true},
        {"after the fight", [this] { hub->GameState(GameState::After); }, false},
        {"transforming", [this] { enemy->EnemyState(State::ACTIVE); }, false},
        {"knocked out", [this] { enemy->Hp(0); }, false},
        {"the attacker frozen", [this] { player->SetAnimator(0); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything is put back before each case, as the previous one may have ended the fight,
        // emptied the hit points or frozen the attacker. 80 points outlast the 10 of damage, so
        // the hit that counts is no knock-out.
        playing();
        enemy->EnemyState(State::IDLE);
        enemy->Hp(80);
        player->SetAnimator(1);
        int hits = 0;
        enemy->SetEvent({}, {}, {}, {}, {}, [&] { ++hits; }, {}, {});
        c.set();
        // Read after the case is set up, because the knocked-out case itself lowers the hit points
        // to 0.
        const float before = enemy->Hp();
        enemy->AddDamage(10, false, false, Physics::Normal, false);
        EXPECT_EQ(enemy->Hp() < before, c.counts);
        // The sixth callback reports a hit. A refused hit must stay silent as well as harmless, so
        // both are checked.
        EXPECT_EQ(hits, c.counts ? 1 : 0);
    }
}

}  // namespace
