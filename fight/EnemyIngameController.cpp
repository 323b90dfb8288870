/*
 * Runs the enemy combatant of a fight. Each frame it turns toward the player and then, while the
 * fight is in play, acts on the current state: idling, walking and charging consult the AI,
 * attacks slide and recoil. Commands refuse what the situation forbids and pass on to the actions,
 * which set the Bool flags, change the state and pay mana. The Event relays read those flags back
 * before they enter a state or continue a combo. Changes of health and mana go through setters
 * that also update the hub's display.
 */
#include "fight/EnemyIngameController.h"

#include <algorithm>
#include <cmath>

#include "core/AudioManager.h"
#include "fight/GeneralIndex.h"
#include "fight/IngameCanvasController.h"
#include "fight/PlayerIngameController.h"
#include "platform/anim/Animator.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGhost.h"
#include "platform/time/Time.h"

namespace Base {
namespace {

// Taking a member pointer means the clip is read only after the instance is known to exist;
// without an audio manager nothing plays.
void playSound(const ClipPtr AudioManager::*clip) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundFX(audio->*clip, false);
}

}  // namespace

CombatantController* EnemyIngameController::opponentController() const { return playerInGameController.get(); }

void EnemyIngameController::Hp(float value) {
    _currentHp = value;
    // The hub gets a fraction, 30 of 120 being 0.25; a maximum of 0 gives 0 instead of a division
    // by zero.
    if (IngameCanvasController* h = hub()) h->SetEnemyHp(_maxHp > 0 ? value / _maxHp : 0.f);
}

void EnemyIngameController::Mp(float value) {
    // Mana above the maximum is dropped. The charge relies on this cap to land exactly on a full
    // target.
    _currentMp = std::min(value, _maxMp);
    if (IngameCanvasController* h = hub()) h->SetEnemyMana(_currentMp, _maxMp);
}

// Horizontal distance only. With either transform gone it is 0, which callers read as being next
// to the player.
float EnemyIngameController::GetDistancePlayer() const {
    const plat::Transform* t = _enemy.get();
    const plat::Transform* p = _player.get();
    return t && p ? std::fabs(t->position().x - p->position().x) : 0.f;
}

bool EnemyIngameController::playerOnGround() const {
    const plat::Transform* p = _player.get();
    // A missing player counts as standing on the ground.
    return !p || p->position().y <= 0;
}

// --- The per-frame step.

void EnemyIngameController::EnemyUpdate() {
    // Read again each frame so that distance and facing follow the transform the player's
    // controller holds now.
    if (const PlayerIngameController* player = playerInGameController.get()) _player = player->_player;
    // Comes before the playing test, so the enemy also faces the player while the fight is not in
    // play.
    SetFace();
    if (!isPlaying()) return;
    const float dt = plat::Time::deltaTime();
    switch (_state) {
        case State::IDLE:
            AiCoolDownCheck();
            break;
        case State::MOVE:
            walk(dt);
            break;
        case State::BUFF:
            charge(dt);
            break;
        case State::DEFEND:
            AiHoldGuard(dt);
            break;
        case State::ATTACK:
            attackSlide(dt);
            // While this time is above 0 BtnAttack refuses new blows. When it runs out the combo
            // count returns to 0, and storing exactly 0 keeps this branch from running again.
            if (_currentRecoilAttack > 0) {
                _currentRecoilAttack -= dt;
                if (_currentRecoilAttack <= 0) {
                    _currentRecoilAttack = 0;
                    BoolAttack(0);
                }
            }
            break;
        case State::HIT:
            hitRecoil(dt);
            break;
        default:
            break;
    }
}

void EnemyIngameController::walk(float dt) {
    if (_moveState == MoveState::IDLE) {
        _currentSpeed = 0;
    } else {
        rampWalkSpeed(dt);
    }
    if (const plat::Transform* p = _player.get(); p && _currentSpeed > 0)
        moveXToward(p->position().x, _currentSpeed * dt);
    // Outside the limit the walk goes on and the AI may choose something else; at or inside it the
    // walk ends.
    if (GetDistancePlayer() > GeneralIndex::_distanceLimit) {
        AiCoolDownCheck();
        return;
    }
    BoolWalk(0);
    if (playerOnGround()) _accelerateAi = 20;
}

void EnemyIngameController::stopCharge() {
    BoolBuff(false);
    _finishBuff = true;
    _accelerateAi = 2;
}

void EnemyIngameController::charge(float dt) {
    if (GetDistancePlayer() < GeneralIndex::_distanceLimit) stopCharge();
    rampChargeSpeed(dt);
    const float m = Mp();
    // A frame's gain can pass the target, which leads to the roll below rather than to the exact
    // match.
    if (m < _targetMp) Mp(m + _speedBuff * dt);
    const float now = Mp();
    if (now < _targetMp) {
        AiCoolDownCheck();
    } else if (now == _targetMp) {
        // An exact match is typical of a target equal to the maximum: 99.5 plus a gain of 1 is
        // capped to 100 and equals a target of 100.
        stopCharge();
    } else {
        const ActionBuffOnTarget& onTarget = Ai().actionBuffOnTarget;
        // With percentBuff 30 and percenAttack 70, a roll below 30 sets a new target and the
        // charge continues, while 30 or more ends it.
        const int r = aiRandom().range(0, onTarget.percentBuff + onTarget.percenAttack);
        if (r < onTarget.percentBuff)
            _targetMp = NewTargetMp();
        else
            stopCharge();
    }
}

void EnemyIngameController::SetFace() {
    plat::Transform* t = _enemy.get();
    const plat::Transform* p = _player.get();
    if (!t || !p) return;
    const float x = t->position().x, px = p->position().x;
    // The sign of the x scale holds the facing. Both turns need a strict difference, so at equal x
    // the present facing stays.
    const bool facesRight = t->localScale().x > 0;
    if (facesRight && x > px)
        t->setLocalScale(GeneralIndex::LeftFace);
    else if (!facesRight && x < px)
        t->setLocalScale(GeneralIndex::RightFace);
}

// --- Relays.

void EnemyIngameController::EventMove(MoveState state) {
    if (BoolWalk() == 0) return;
    // The direction is stored in any state, but only an idle enemy starts to move. With a _speed
    // of 8 it starts at 2 for BACK and at 4 otherwise.
    _moveState = state;
    if (_state != State::IDLE) return;
    _currentSpeed = GeneralIndex::_speed * (state == MoveState::BACK ? 0.25f : 0.5f);
    setState(State::MOVE);
}

void EnemyIngameController::EventBuff(const Callback& buffOn) {
    // A guard takes precedence over a charge.
    if (!BoolBuff() || BoolDefend()) return;
    setState(State::BUFF);
    if (buffOn) buffOn();
}

void EnemyIngameController::EventDefend() {
    if (BoolDefend()) setState(State::DEFEND);
}

// Called with the number of the blow that ended. It continues the combo, starts a recoil after
// which EnemyUpdate clears the count, or clears the count at once.
void EnemyIngameController::EventEndAttack(int stt) {
    const IngameCanvasController* h = hub();
    if (!h || h->IsNoTraining()) {
        if (!isPlaying()) {
            BoolAttack(0);
            return;
        }
        // A report for another blow than the current one is ignored: with the count at 3, a late 2
        // changes nothing.
        if (stt != BoolAttack()) return;
        // The fifth blow is the last. Before it, the combo continues only against a grounded
        // player within twice the distance limit.
        if (stt > 4) {
            _currentRecoilAttack = GeneralIndex::_recoilAttackFinal;
        } else if (GetDistancePlayer() <= 2 * GeneralIndex::_distanceLimit && playerOnGround()) {
            Attack();
        } else {
            _currentRecoilAttack = GeneralIndex::_recoilAttack;
        }
        return;
    }
    // In training the combo runs only during the Defend step, and there it goes on to the fifth
    // blow whatever the distance.
    if (tutorialStep() != TutorialState::Defend) {
        BoolAttack(0);
        return;
    }
    if (BoolAttack() <= 4)
        Attack();
    else
        _currentRecoilAttack = GeneralIndex::_recoilAttackFinal;
}

// --- Commands.

bool EnemyIngameController::refusesCommand() const { return !isPlaying() || _state == State::HIT; }

void EnemyIngameController::BuffOn() {
    if (_state == State::HIT) return;
    // Each charge starts from speed 0 and is ramped up in charge.
    _speedBuff = 0;
    BtnBuff();
}

void EnemyIngameController::BtnBuff() {
    // With full mana there is nothing to charge.
    if (Mp() < _maxMp) BoolBuff(true);
}

void EnemyIngameController::DefendOn() {
    if (_state == State::HIT) return;
    _delayTime = 2.f;
    BoolDefend(true);
}

void EnemyIngameController::Jump() {
    if (_state != State::HIT) BtnJump();
}
void EnemyIngameController::Attack() {
    if (!refusesCommand()) BtnAttack();
}
void EnemyIngameController::Skill1() {
    if (!refusesCommand()) BtnSkill1();
}
void EnemyIngameController::Skill2() {
    if (!refusesCommand()) BtnSkill2();
}
void EnemyIngameController::Skill3() {
    if (!refusesCommand()) BtnSkill3();
}
void EnemyIngameController::Teleport() {
    if (!refusesCommand()) BtnDash();
}
void EnemyIngameController::Active() {
    if (!refusesCommand()) BtnActive();
}

// --- Actions.

void EnemyIngameController::BtnJump() {
    setState(State::JUMP);
    // The sign of the walk value picks the jump: below 0 backward, above 0 forward. A jump from
    // standing uses the forward flag too but keeps its own start state.
    const float walkValue = BoolWalk();
    if (walkValue < 0) {
        _jumpState = JumpState::BACK_START;
        BoolJumpBack(1);
    } else {
        _jumpState = walkValue > 0 ? JumpState::FRONT_START : JumpState::IDLE_START;
        BoolJumpFront(1);
    }
}

void EnemyIngameController::BtnDash() {
    setState(State::DASH);
    BoolDash(true);
    Mp(Mp() - _teleportMp);
    Dash();
    if (_callbackTeleportOn) _callbackTeleportOn();
    playSound(&AudioManager::dashSound);
}

void EnemyIngameController::BtnActive() {
    // Stops a repeated activation from taking the full mana bar again.
    if (_eventActive) return;
    setState(State::ACTIVE);
    _eventActive = true;
    Mp(Mp() - _maxMp);
    BoolActive(true);
    if (IngameCanvasController* h = hub()) h->ZoomIn(_enemyCamera.get(), ViewCameraState::Active, ClanSkill::Enemy);
    playSound(&AudioManager::tranform);
}

void EnemyIngameController::BtnAttack() {
    // Together with the increment below this keeps the combo count between 1 and 5 after a blow,
    // and the recoil has to run out before the next one.
    if (_state == State::HIT || BoolAttack() > 4 || _currentRecoilAttack > 0) return;
    setState(State::ATTACK);
    BoolAttack(BoolAttack() + 1);
    setAttackSlideTarget();
}

void EnemyIngameController::castSkill(int n) {
    if (_state == State::HIT) return;
    IngameCanvasController* h = hub();
    // Skills 2 and 3 are cinematic and put the fight into Motion first; any n other than 1 or 2 is
    // handled as skill 3.
    if (n != 1 && h) h->GameState(GameState::Motion);
    // A skill drops the combo it interrupts, or the combatant could never return to idle.
    if (_state == State::ATTACK) BoolAttack(0);
    setState(State::SKILL);
    const float cost = n == 1 ? _skill1Mp : n == 2 ? _skill2Mp : _skill3Mp;
    Mp(Mp() - cost);
    if (n == 1) {
        // Skill 1 ends here, without camera, power-up sound or voice.
        BoolSkill1();
        return;
    }
    if (n == 2)
        BoolSkill2();
    else
        BoolSkill3();
    _isCinematic = true;
    if (h) h->ZoomIn(_enemyCamera.get(), n == 2 ? _viewSkill2 : _viewSkill3, ClanSkill::Enemy);
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySoundFX(audio->skillPowerUp, false);
        // Without a voice clip for this character only the power-up sound plays.
        if (ClipPtr voice = audio->GetShowSkillNew(_characterState)) audio->PlaySoundFX(voice, false);
    }
}

// --- Hooks.

void EnemyIngameController::resetIdleTail() {
    const IngameCanvasController* h = hub();
    if (!h || !isPlaying()) return;
    // In a normal fight the AI is asked only when no attack, break or defend event is pending; in
    // training only the Defend step lets it act.
    const bool ask =
        h->IsNoTraining() ? !_eventAttack && !_eventBreaking && !_eventDefend : tutorialStep() == TutorialState::Defend;
    if (ask) AiCheckAction();
}

void EnemyIngameController::stopHitReaction(bool resetHitPush) {
    // Only a push is cut short, and only on request; other hit states keep running.
    if (!resetHitPush || _hitState != HitState::PUSH) return;
    if (isMoving()) killMovement();
    _hitState = HitState::NORMAL;
    SetSkeletonGhost(false);
}

// Brings _accelerateAi back to 1 after walk, a dash or the end of a charge set it higher.
void EnemyIngameController::clearAi() {
    _eventAttack = false;
    _eventBreaking = false;
    _eventDefend = false;
    _combo = 0;
    _delayTime = 0;
    _accelerateAi = 1;
}

void EnemyIngameController::onResetAction(bool /*resetHitPush*/) { clearAi(); }

void EnemyIngameController::onEntranceDone() {
    IngameCanvasController* h = hub();
    // While a hero is being changed the game state is left alone, but the dash flag and the
    // player's animation check are still handled.
    if (h && !h->IsChangeHero) h->GameState(GameState::Playing);
    BoolDash(false);
    if (PlayerIngameController* player = playerInGameController.get()) player->CheckAnim();
}

void EnemyIngameController::onDashDone() {
    BoolDash(false);
    BoolWalk(0);
    _accelerateAi = 20;
}

plat::SkeletonAnimation* EnemyIngameController::figure() const {
    const plat::Transform* t = _enemy.get();
    return t ? t->gameObject().getComponentInChildren<plat::SkeletonAnimation>(true) : nullptr;
}

void EnemyIngameController::changeMember() {
    SetSkeletonGhost(false);
    // The figure is looked up at this moment, so the hub gets the one under the current _enemy
    // transform, or null when that is gone.
    if (IngameCanvasController* h = hub()) h->ChangeEnemy(figure());
    BtnDead(false);
    playSound(&AudioManager::npcDead);
}

void EnemyIngameController::playDeadSound() { playSound(&AudioManager::npcDead); }

}  // namespace Base
