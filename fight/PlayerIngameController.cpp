/*
 * Turns the player's input into states and parameters, and moves the combatant each frame
 * according to its state. The input wrappers store what is held and call the Btn actions, which
 * test the state and, where there is a cost, the mana before they change anything. Walking,
 * charging and guarding take two stages: input sets a parameter, and the matching Event relay
 * checks it again before it changes the state. Combo steps are counted in _currentAttack while the
 * attack parameter holds the step playing; the gap between the two is the queued press.
 */
#include "fight/PlayerIngameController.h"

#include <algorithm>
#include <cmath>

#include "core/AudioManager.h"
#include "core/InformationDictionary.h"
#include "fight/EffectWarningAutoHide.h"
#include "fight/EnemyIngameController.h"
#include "fight/GeneralIndex.h"
#include "fight/IngameCanvasController.h"
#include "platform/anim/Animator.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGhost.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"

namespace Base {
namespace {

// Takes a pointer to the clip member, so the clip is read only once the service is known to exist.
void playSound(const ClipPtr AudioManager::*clip) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundFX(audio->*clip, false);
}

bool isOneOf(PlayerState s, std::initializer_list<PlayerState> states) {
    return std::find(states.begin(), states.end(), s) != states.end();
}

}  // namespace

CombatantController* PlayerIngameController::opponentController() const { return enemyInGameController.get(); }

// --- Hit points and mana.

void PlayerIngameController::Hp(float value) {
    _currentHp = value;
    // The bar takes a fraction: 300 of 400 shows 0.75. A maximum of zero shows 0 instead of
    // dividing by it.
    if (IngameCanvasController* h = hub()) h->SetPlayerHp(_maxHp > 0 ? value / _maxHp : 0.f);
}

void PlayerIngameController::Mp(float value) {
    // Only the top is capped here. The actions that spend mana test their cost first, which keeps
    // the value from going below zero.
    value = std::min(value, _maxMp);
    _currentMp = value;
    if (IngameCanvasController* h = hub()) h->SetPlayerMana(value, _maxMp);
    tint(buttonSkill1Image.get(), value >= _skill1Mp);
    tint(buttonTeleportImage.get(), value >= _teleportMp);
    tint(buttonSkill2Image.get(), value >= _skill2Mp);
    tint(buttonSkill3Image.get(), value >= _skill3Mp);
    updateActiveButton();
}

void PlayerIngameController::tint(plat::ui::Image* image, bool affordable) const {
    if (image) image->setColor(affordable ? plat::Color::white() : GeneralIndex::Off);
}

void PlayerIngameController::updateActiveButton() {
    plat::GameObject* button = _buttonActive.get();
    // Set by BtnActive, and by SetPlayer for a form other than TranformAwaken; it hides the button
    // whatever the mana.
    if (_eventActive) {
        if (button) button->setActive(false);
        return;
    }
    const IngameCanvasController* h = hub();
    const bool full = _currentMp >= _maxMp;
    // The tutorial keeps the transform button hidden until the bar is full.
    const bool tutorialHold = h && h->isTutorial && h->typeMode == DataUtils::TYPE_MODE::TRANINING;
    if (button) button->setActive(!tutorialHold || full);
    tint(buttonActiveImage.get(), full);
}

// --- The per-frame step.

void PlayerIngameController::PlayerUpdate() {
    // Copied again each frame, so facing and distance tests use the transform the enemy holds now.
    if (const EnemyIngameController* enemy = enemyInGameController.get()) _enemy = enemy->_enemy;
    SetFace(true);
    // The stick is polled before the Playing test, so a direction held early is already stored
    // when the fight starts.
    if (_isTouch) EasyTouchCheckDirection();
    if (!isPlaying()) return;
    const float dt = plat::Time::deltaTime();
    switch (_state) {
        case State::MOVE:
            walk(dt);
            break;
        case State::BUFF:
            charge(dt);
            break;
        case State::ATTACK:
            attackSlide(dt);
            // The combo's time-out: it counts only when the step playing is the last one requested
            // and EventEndAttack has started the recoil. With a recoil of 0.1 and frames of 0.04
            // it ends in the third frame, clears the combo and goes back to what is still held.
            if (_currentAttack == BoolAttack() && _currentRecoilAttack > 0) {
                _currentRecoilAttack -= dt;
                if (_currentRecoilAttack <= 0) {
                    _currentRecoilAttack = 0;
                    _currentAttack = 0;
                    BoolAttack(0);
                    CheckAnim();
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

void PlayerIngameController::walk(float dt) {
    rampWalkSpeed(dt);
    const plat::Transform* t = self();
    if (!t) return;
    const float x = t->position().x;
    // With neither direction held the target is the current x, so the figure stays where it is.
    const float target = _left ? GeneralIndex::LeftTarget.x : _right ? GeneralIndex::RightTarget.x : x;
    if (_currentSpeed > 0) moveXToward(target, _currentSpeed * dt);
    const plat::Transform* o = opponent();
    // The tutorial's Move step ends at 3 units or less. Releasing the touch also stops the stick
    // poll, so the walk does not resume until the next touch.
    if (o && tutorialStep() == TutorialState::Move && std::fabs(self()->position().x - o->position().x) <= 3.f) {
        EasyTouchPointerUp();
        nextTutorialStep();
    }
}

void PlayerIngameController::charge(float dt) {
    if (isTutorial()) {
        // Set on each frame because BuffEnter zeroes it. At 300 a second, going from 200 to 350
        // mana takes half a second.
        _speedBuff = 300.f;
    } else {
        rampChargeSpeed(dt);
    }
    if (_currentMp < _maxMp) Mp(_currentMp + _speedBuff * dt);
    // Mp caps the value at the maximum, so an overshooting frame still lands here, and releasing
    // the charge ends it.
    if (_currentMp >= _maxMp) {
        Mp(_maxMp);
        BuffExit();
        advanceTutorialOn(TutorialState::Charge2);
    }
    // The tutorial's maximum is 400, so this step normally ends before the bar is full. The charge
    // is released before IDLE, since a return to idle re-applies held input and would start it
    // again.
    if (_currentMp >= 350.f && tutorialStep() == TutorialState::Charge) {
        nextTutorialStep();
        BuffExit();
        setState(State::IDLE);
        plat::Log::info("BuffExit");
    }
}

// --- Facing and held input.

void PlayerIngameController::SetFace(bool checkAnimatorBool) {
    plat::Transform* t = _player.get();
    const plat::Transform* o = _enemy.get();
    if (!t || !o) return;
    const float x = t->position().x, ox = o->position().x;
    const bool facesRight = t->localScale().x > 0;
    // Turns only when the opponent is behind; at equal x neither branch applies and the facing is
    // kept.
    if (facesRight && x > ox) {
        t->setLocalScale(GeneralIndex::LeftFace);
        // The figure now faces left, so a held right leads away from the opponent and becomes a
        // backward walk.
        if (checkAnimatorBool && _right) BoolWalk(-1);
    } else if (!facesRight && x < ox) {
        t->setLocalScale(GeneralIndex::RightFace);
        if (checkAnimatorBool && _left) BoolWalk(-1);
    }
}

void PlayerIngameController::CheckAnim() {
    BoolDefend(_defend);
    // A held charge is not applied to a full bar, which would have nothing to gain.
    BoolBuff(_buff && _currentMp < _maxMp);
    // The walk parameter is relative to the facing: 1 is forward, -1 backward, 0 standing. Left
    // held while facing right gives -1.
    const bool facesRight = facingRight();
    if (_left)
        BoolWalk(facesRight ? -1.f : 1.f);
    else if (_right)
        BoolWalk(facesRight ? 1.f : -1.f);
    else
        BoolWalk(0);
}

// --- Relays.

void PlayerIngameController::EventMove(MoveState state) {
    if (!isOneOf(_state, {State::IDLE, State::MOVE, State::BUFF, State::DEFEND})) return;
    // Charging and guarding win over walking, even when the walk is reported while one of them is
    // set.
    if (BoolBuff() || BoolDefend()) return;
    // The speed restarts only when the kind of walk changes, so repeated reports do not undo its
    // ramp. With a _speed of 8, a backward walk starts at 2 and the others at 4.
    if (state != _moveState) {
        _moveState = state;
        _currentSpeed = GeneralIndex::_speed * (state == MoveState::BACK ? 0.25f : 0.5f);
    }
    setState(State::MOVE);
}

void PlayerIngameController::EventBuff(const Callback& buffOn) {
    if (!isOneOf(_state, {State::IDLE, State::MOVE, State::BUFF, State::DEFEND})) return;
    // The charge may have been released, or the guard raised, since the parameter was set; then
    // neither the state nor buffOn follows.
    if (!BoolBuff() || BoolDefend()) return;
    setState(State::BUFF);
    if (buffOn) buffOn();
}

void PlayerIngameController::EventDefend() {
    if (!isOneOf(_state, {State::IDLE, State::MOVE, State::BUFF, State::DEFEND})) return;
    if (BoolDefend()) setState(State::DEFEND);
}

void PlayerIngameController::EventEndAttack(int stt) {
    // The end of a step other than the one now in the parameter is out of date and is ignored.
    if (stt != BoolAttack()) return;
    // A press was queued during this step, so the next one starts without recoil. Otherwise the
    // recoil starts, the longer-combo value applying from step 5 on.
    if (stt < _currentAttack) {
        NormalAttack();
        return;
    }
    _currentRecoilAttack = stt > 4 ? GeneralIndex::_recoilAttackFinal : GeneralIndex::_recoilAttack;
}

// --- Input wrappers.

void PlayerIngameController::EasyTouchPointerDown() { _isTouch = true; }

void PlayerIngameController::EasyTouchPointerUp() {
    if (!_isTouch) return;
    // The stored direction is cleared outside Playing too; otherwise CheckAnim would later start a
    // walk nobody is holding.
    _isTouch = false;
    _left = false;
    _right = false;
    if (isPlaying()) BoolWalk(0);
}

void PlayerIngameController::BuffEnter() {
    // Each press starts the charge ramp from zero.
    _speedBuff = 0;
    _buff = true;
    if (isPlaying()) BtnBuff();
}

void PlayerIngameController::BuffExit() {
    _buff = false;
    if (isPlaying()) BoolBuff(false);
}

void PlayerIngameController::DefendEnter() {
    _defend = true;
    if (isPlaying()) BoolDefend(true);
}

void PlayerIngameController::DefendExit() {
    _defend = false;
    if (isPlaying()) BoolDefend(false);
}

void PlayerIngameController::Active() {
    if (isPlaying() && !_eventActive) BtnActive();
}
void PlayerIngameController::Teleport() {
    if (isPlaying()) BtnDash();
}
void PlayerIngameController::Jump() {
    if (isPlaying()) BtnJump();
}
void PlayerIngameController::Attack() {
    if (isPlaying()) BtnAttack();
}
void PlayerIngameController::Skill1() {
    if (isPlaying()) BtnSkill1();
}
void PlayerIngameController::Skill2() {
    if (isPlaying()) BtnSkill2();
}
void PlayerIngameController::Skill3() {
    if (isPlaying()) BtnSkill3();
}

void PlayerIngameController::WarningEnoughMana() {
    if (EffectWarningAutoHide* w = effectWarning.get()) w->Active();
}

void PlayerIngameController::WarningFullMana() {
    if (EffectWarningAutoHide* w = effectFull.get()) w->Active();
}

void PlayerIngameController::EasyTouchCheckDirection() {
    const plat::ui::Joystick* stick = joystick.get();
    // A missing stick reads as 0, and 0 changes nothing: the last direction stays held until the
    // opposite one or the release.
    const float axis = stick ? stick->axisX() : 0.f;
    if (axis > 0) {
        // Returns early so that the parameter is written only when the direction changes.
        if (_right) return;
        _left = false;
        _right = true;
        if (isPlaying()) BoolWalk(facingRight() ? 1.f : -1.f);
    } else if (axis < 0) {
        if (_left) return;
        _right = false;
        _left = true;
        if (isPlaying()) BoolWalk(facingRight() ? -1.f : 1.f);
    }
}

// --- Actions.

bool PlayerIngameController::canAfford(float cost) {
    if (_currentMp >= cost) return true;
    WarningEnoughMana();
    return false;
}

void PlayerIngameController::BtnBuff() {
    // Sets only the parameter; the BUFF state follows in EventBuff.
    if (_currentMp < _maxMp)
        BoolBuff(true);
    else
        WarningFullMana();
}

void PlayerIngameController::BtnJump() {
    if (!isOneOf(_state, {State::IDLE, State::MOVE, State::BUFF})) return;
    setState(State::JUMP);
    // The walk at the moment of the press picks the jump: negative jumps back, positive forward. A
    // standing jump shares the front parameter but has its own start state.
    const float walkValue = BoolWalk();
    if (walkValue < 0) {
        _jumpState = JumpState::BACK_START;
        BoolJumpBack(1);
    } else {
        _jumpState = walkValue > 0 ? JumpState::FRONT_START : JumpState::IDLE_START;
        BoolJumpFront(1);
    }
    ResetDefaultBoolIfActive();
    // Makes resetIdleTail re-apply the held input once the combatant is idle again.
    _checkAnim = true;
}

void PlayerIngameController::BtnDash() {
    if (!isOneOf(_state, {State::IDLE, State::MOVE, State::BUFF})) return;
    // Tested before any change, so a refused dash costs nothing and only shows the warning.
    if (!canAfford(_teleportMp)) return;
    ResetDefaultBoolIfActive();
    setState(State::DASH);
    BoolDash(true);
    Mp(_currentMp - _teleportMp);
    Dash();
    if (_callbackTeleportOn) _callbackTeleportOn();
    playSound(&AudioManager::dashSound);
}

void PlayerIngameController::BtnActive() {
    if (!isOneOf(_state, {State::IDLE, State::MOVE, State::BUFF, State::DEFEND})) return;
    if (!canAfford(_maxMp)) return;
    ResetDefaultBoolIfActive();
    setState(State::ACTIVE);
    // Set before Mp, whose refresh of the buttons then hides the transform button in the same
    // call.
    _eventActive = true;
    Mp(_currentMp - _maxMp);
    BoolActive(true);
    if (IngameCanvasController* h = hub()) h->ZoomIn(_playerCamera.get(), ViewCameraState::Active, ClanSkill::Player);
    playSound(&AudioManager::tranform);
    advanceTutorialOn(TutorialState::Active);
}

void PlayerIngameController::BtnAttack() {
    if (!isOneOf(_state, {State::IDLE, State::MOVE, State::BUFF, State::ATTACK})) return;
    const int a = BoolAttack();
    // Refuses a press after five steps, while one is already queued, or during the recoil. The
    // first press makes the count 1 and starts at once; a second during step 1 makes it 2 and
    // waits; a third is dropped because 1 < 2.
    if (_currentAttack > 4 || a < _currentAttack || _currentRecoilAttack > 0) return;
    ++_currentAttack;
    if (a > 0) return;  // waits for the end of the step playing
    ResetDefaultBoolIfActive();
    setState(State::ATTACK);
    NormalAttack();
}

void PlayerIngameController::NormalAttack() {
    BoolAttack(_currentAttack);
    setAttackSlideTarget();
    // Runs for queued steps too, so the enemy's guard check is made once per step and not once per
    // combo.
    if (EnemyIngameController* enemy = enemyInGameController.get()) enemy->AiCheckDefend(false, true);
}

void PlayerIngameController::castSkill(int n) {
    if (!isOneOf(_state, {State::IDLE, State::MOVE, State::BUFF, State::ATTACK})) return;
    const float cost = n == 1 ? _skill1Mp : n == 2 ? _skill2Mp : _skill3Mp;
    if (!canAfford(cost)) return;
    if (isTutorial()) _playSkill = true;
    // A skill may interrupt a combo. The count and the parameter are cleared together, because a
    // count left above the parameter reads as a queued press and makes BtnAttack refuse.
    if (_state == State::ATTACK) {
        _currentAttack = 0;
        BoolAttack(0);
    }
    ResetDefaultBoolIfActive();
    setState(State::SKILL);
    Mp(_currentMp - cost);
    // Skill 1 ends here, without zoom or power-up sound; the other two continue as cinematics.
    if (n == 1) {
        BoolSkill1();
        _checkAnim = true;
        return;
    }
    if (n == 2)
        BoolSkill2();
    else
        BoolSkill3();
    _isCinematic = true;
    if (IngameCanvasController* h = hub())
        h->ZoomIn(_playerCamera.get(), n == 2 ? _viewSkill2 : _viewSkill3, ClanSkill::Player);
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySoundFX(audio->skillPowerUp, false);
        if (ClipPtr voice = audio->GetShowSkillNew(_characterState)) audio->PlaySoundFX(voice, false);
    }
}

// --- Hooks.

void PlayerIngameController::onEnterBuff() {
    if (EnemyIngameController* enemy = enemyInGameController.get()) enemy->AiCheckBreaking();
}

void PlayerIngameController::resetIdleTail() {
    _currentAttack = 0;
    if (_checkAnim) CheckAnim();
    // The mark is cleared even when the tutorial is at another step, so an early cast cannot
    // advance a later one.
    if (_playSkill) {
        const TutorialState step = tutorialStep();
        if (step == TutorialState::Skill1 || step == TutorialState::Skill2 || step == TutorialState::Skill3)
            nextTutorialStep();
        _playSkill = false;
    }
}

void PlayerIngameController::stopHitReaction(bool resetHitPush) {
    // Movement is stopped only when it belongs to a push; any other motion goes on.
    if (resetHitPush && _hitState == HitState::PUSH && isMoving()) killMovement();
    _hitState = HitState::NORMAL;
    SetSkeletonGhost(false);
}

void PlayerIngameController::onResetAction(bool /*resetHitPush*/) {
    _currentAttack = 0;
    _checkAnim = false;
    plat::Log::info("ResetActionBoolIfActive");
}

void PlayerIngameController::onEntranceDone() {
    IngameCanvasController* h = hub();
    // While the enemy is being changed, the end of the entrance does not set the fight to Playing.
    if (h && !h->IsChangeEnemy) h->GameState(GameState::Playing);
    BoolDash(false);
}

void PlayerIngameController::onDashDone() {
    BoolDash(false);
    CheckAnim();
    advanceTutorialOn(TutorialState::Dash);
}

void PlayerIngameController::onLanded() { advanceTutorialOn(TutorialState::Jump); }

void PlayerIngameController::advanceTutorialOn(TutorialState step) {
    // The same action done at any other step leaves the tutorial where it is.
    if (tutorialStep() == step) nextTutorialStep();
}

plat::SkeletonAnimation* PlayerIngameController::figure() const {
    const plat::Transform* t = _player.get();
    return t ? t->gameObject().getComponentInChildren<plat::SkeletonAnimation>(true) : nullptr;
}

void PlayerIngameController::changeMember() {
    SetSkeletonGhost(false);
    if (IngameCanvasController* h = hub()) h->ChangePlayer(figure());
    BtnDead(false);
    playSound(&AudioManager::playerDead);
}

void PlayerIngameController::onFinalSlideDone() {
    IngameCanvasController* h = hub();
    const plat::Transform* t = _player.get();
    // SetPlayer puts a revived member back at this position.
    if (h && t) h->changeHeroPosition = t->position();
}

void PlayerIngameController::playDeadSound() { playSound(&AudioManager::playerDead); }

}  // namespace Base
