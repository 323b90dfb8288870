/*
 * Runs the rules that the player's and the enemy's combatant have in common: state changes,
 * animator parameters, jump targets, the return to idle, stops and wins. An input or the AI sets
 * an animator parameter, the clip's events call back into the Event methods, and these compute
 * targets, start a movement or re-apply held input. The animator therefore holds part of the
 * state, and mayReturnToIdle reads its parameters along with _state before an action is let go.
 * Movements are tweens on the combatant's transform, so killing, pausing or testing them concerns
 * whichever action started them. Scene references may be empty, so methods test them before use.
 */
#include "fight/CombatantController.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/AudioManager.h"
#include "core/IndexInformation.h"
#include "core/RatioInformation.h"
#include "core/Utils.h"
#include "fight/AnimatorBoolName.h"
#include "fight/GeneralIndex.h"
#include "fight/IngameCanvasController.h"
#include "fight/PlayerIngameController.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/skeleton/SkeletonGhost.h"
#include "platform/tween/Tweens.h"

namespace Base {

void CombatantController::takeStats(const IndexInformation& index, const RatioInformation& ratio, float hpFactor) {
    // Only the maximum hit points are scaled. The current hit points and mana are not touched
    // here, so the caller has to fill them.
    _maxHp = index.maxHp * hpFactor;
    _maxMp = index.maxMp;
    _criticalPercent = index.criticalPercent;
    _skill1Mp = ratio.skill1Mp;
    _teleportMp = ratio.teleportMp;
    _skill2Mp = ratio.skill2Mp;
    _skill3Mp = ratio.skill3Mp;
}

void CombatantController::rampWalkSpeed(float dt) {
    // The cap is read anew on each call, so turning from a full-speed advance to a retreat drops
    // the speed to half at once instead of slowing down gradually.
    const float cap = _moveState == MoveState::BACK ? GeneralIndex::_speed * 0.5f : GeneralIndex::_speed;
    // The step is added without a clamp, so the speed can pass the cap for one frame, by less than
    // 10 * dt, before the next call pulls it back.
    if (_currentSpeed < cap)
        _currentSpeed += 10.f * dt;
    else
        _currentSpeed = cap;
}

void CombatantController::rampChargeSpeed(float dt) {
    if (_speedBuff < GeneralIndex::_maxSpeedBuff) _speedBuff += 100.f * dt;
    // Unlike the walk, the charge is clamped in the same call, so _speedBuff never leaves here
    // above the cap.
    _speedBuff = std::min(_speedBuff, GeneralIndex::_maxSpeedBuff);
}

// --- Sides and the hub.

plat::Transform* CombatantController::self() const { return side_ == ClanSkill::Player ? _player.get() : _enemy.get(); }

plat::Transform* CombatantController::opponent() const {
    return side_ == ClanSkill::Player ? _enemy.get() : _player.get();
}

IngameCanvasController* CombatantController::hub() const { return inGameCanvasController.get(); }

GameState CombatantController::phase() const {
    const IngameCanvasController* h = hub();
    // Without a hub the fight counts as not begun, which makes isPlaying false.
    return h ? h->GameState() : GameState::Before;
}

bool CombatantController::isTutorial() const {
    const IngameCanvasController* h = hub();
    return h && h->isTutorial;
}

TutorialState CombatantController::tutorialStep() const {
    const IngameCanvasController* h = hub();
    return h ? h->tutorialState() : TutorialState::None;
}

void CombatantController::nextTutorialStep() {
    if (IngameCanvasController* h = hub()) h->NextTutorialState();
}

bool CombatantController::facingRight() const {
    const plat::Transform* t = self();
    // The facing is the sign of the x scale. A scale of 0 or a missing transform reads as facing
    // left.
    return t && t->localScale().x > 0;
}

bool CombatantController::isMoving() const {
    const plat::Transform* t = self();
    return t && plat::tween::isTweening(*t);
}

void CombatantController::killMovement() {
    if (plat::Transform* t = self()) plat::tween::kill(*t);
}

void CombatantController::moveXToward(float target, float maxDelta) {
    plat::Transform* t = self();
    if (!t) return;
    plat::Vector3 p = t->position();
    const float d = target - p.x;
    // A remaining distance within maxDelta lands exactly on the target, so the body neither
    // overshoots nor jitters. With target 5 and maxDelta 0.5, x goes from 2 to 2.5, and from 4.8
    // straight to 5. attackSlide relies on this exact landing for its equality test.
    p.x = std::fabs(d) <= maxDelta ? target : p.x + (d > 0 ? maxDelta : -maxDelta);
    t->setPosition(p);
}

// --- Animator parameters.

float CombatantController::BoolWalk() const { return _animator ? _animator->getFloat(AnimatorBoolName::walk) : 0.f; }
void CombatantController::BoolWalk(float value) {
    if (auto* a = _animator.get()) a->setFloat(AnimatorBoolName::walk, value);
}
bool CombatantController::BoolDefend() const { return _animator && _animator->getBool(AnimatorBoolName::defend); }
void CombatantController::BoolDefend(bool value) {
    if (auto* a = _animator.get()) a->setBool(AnimatorBoolName::defend, value);
}
bool CombatantController::BoolBuff() const { return _animator && _animator->getBool(AnimatorBoolName::buff); }
void CombatantController::BoolBuff(bool value) {
    if (auto* a = _animator.get()) a->setBool(AnimatorBoolName::buff, value);
}
bool CombatantController::BoolActive() const { return _animator && _animator->getBool(AnimatorBoolName::active); }
void CombatantController::BoolActive(bool value) {
    if (auto* a = _animator.get()) a->setBool(AnimatorBoolName::active, value);
}
bool CombatantController::BoolDash() const { return _animator && _animator->getBool(AnimatorBoolName::dash); }
void CombatantController::BoolDash(bool value) {
    if (auto* a = _animator.get()) a->setBool(AnimatorBoolName::dash, value);
}
bool CombatantController::BoolFall() const { return _animator && _animator->getBool(AnimatorBoolName::fall); }
void CombatantController::BoolFall(bool value) {
    if (auto* a = _animator.get()) a->setBool(AnimatorBoolName::fall, value);
}
bool CombatantController::BoolHitJump() const { return _animator && _animator->getBool(AnimatorBoolName::hit_jump); }
void CombatantController::BoolHitJump(bool value) {
    if (auto* a = _animator.get()) a->setBool(AnimatorBoolName::hit_jump, value);
}
bool CombatantController::BoolWin() const { return _animator && _animator->getBool(AnimatorBoolName::win); }
void CombatantController::BoolWin(bool value) {
    if (auto* a = _animator.get()) a->setBool(AnimatorBoolName::win, value);
}
bool CombatantController::BoolDead() const { return _animator && _animator->getBool(AnimatorBoolName::dead); }
void CombatantController::BoolDead(bool value) {
    if (auto* a = _animator.get()) a->setBool(AnimatorBoolName::dead, value);
}
int CombatantController::BoolJumpFront() const {
    return _animator ? _animator->getInteger(AnimatorBoolName::jump_front) : 0;
}
void CombatantController::BoolJumpFront(int value) {
    if (auto* a = _animator.get()) a->setInteger(AnimatorBoolName::jump_front, value);
}
int CombatantController::BoolJumpBack() const {
    return _animator ? _animator->getInteger(AnimatorBoolName::jump_back) : 0;
}
void CombatantController::BoolJumpBack(int value) {
    if (auto* a = _animator.get()) a->setInteger(AnimatorBoolName::jump_back, value);
}
int CombatantController::BoolAttack() const { return _animator ? _animator->getInteger(AnimatorBoolName::attack) : 0; }
void CombatantController::BoolAttack(int value) {
    plat::Animator* a = _animator.get();
    if (!a) return;
    // No combo step starts over a hit reaction; ending one always goes through.
    if (value > 0 && (BoolHit() > 0 || BoolHitJump())) return;
    a->setInteger(AnimatorBoolName::attack, value);
}
int CombatantController::BoolHit() const { return _animator ? _animator->getInteger(AnimatorBoolName::hit) : 0; }
void CombatantController::BoolHit(int value) {
    if (auto* a = _animator.get()) a->setInteger(AnimatorBoolName::hit, value);
}
void CombatantController::BoolSkill1() {
    if (auto* a = _animator.get()) a->setTrigger(AnimatorBoolName::skill1);
}
void CombatantController::BoolSkill2() {
    if (auto* a = _animator.get()) a->setTrigger(AnimatorBoolName::skill2);
}
void CombatantController::BoolSkill3() {
    if (auto* a = _animator.get()) a->setTrigger(AnimatorBoolName::skill3);
}

float CombatantController::GetAnimatorSpeed() const { return _animator ? _animator->speed() : 0.f; }

// --- State machine.

void CombatantController::fadeChargeLoop(float to) {
    plat::AudioSource* source = audioSource.get();
    if (!source) return;
    // The fade takes half a second per unit of volume, measured from the present volume. From 0 to
    // 1 it lasts 0.5 s, and a fade-in cut off at 0.4 returns to 0 in 0.2 s.
    const float duration = std::fabs(to - source->volume()) * 0.5f;
    // Ends the fade still running, or two tweens would pull the same volume in different
    // directions.
    plat::tween::kill(*source);
    _soundBuffIsPlaying = true;
    // The controller may be gone when the fade completes, so the callback holds a reference it can
    // test rather than this.
    plat::Ref<CombatantController> ref(this);
    plat::tween::volume(*source, to, duration).onComplete([ref] {
        if (CombatantController* c = ref.get()) c->_soundBuffIsPlaying = false;
    });
}

void CombatantController::setState(PlayerState value) {
    // Setting the present state again does nothing, so the entry rules below run once per change
    // and a charge already under way is not restarted.
    if (value == _state) return;
    _state = value;
    AudioManager* audio = AudioManager::Instance();
    plat::AudioSource* source = audioSource.get();
    if (value == PlayerState::BUFF) {
        onEnterBuff();
        if (!audio || !source) return;
        // The loop is set up on the first charge only. It starts silent and is never stopped here:
        // later charges just fade it in and out.
        if (!source->clip()) {
            source->setClip(audio->chargeMana);
            source->setLoop(true);
            source->setVolume(0);
            source->play();
        }
        // The setting serves as both switch and target volume: 0 or less leaves the loop silent, 1
        // fades it up to 1. It is read on each charge, so a change applies from the next one.
        const int volume = Utils::GetDataInt("enable_audio", 1);
        if (volume <= 0) return;
        fadeChargeLoop(static_cast<float>(volume));
        return;
    }
    // Runs on a change to any state but BUFF, whichever state came before, so the script's
    // callback must cope with being called when no charge was running.
    if (_callbackBuffOff) _callbackBuffOff();
    if (audio && source && source->volume() > 0) fadeChargeLoop(0);
}

void CombatantController::SetAnimator(float setSpeed) {
    if (plat::Animator* a = _animator.get()) a->setSpeed(setSpeed);
    plat::Transform* t = self();
    // A speed between 0 and 1 matches neither branch: it slows the clips but leaves the movement
    // tween as it is.
    if (setSpeed <= 0) {
        // A freeze pauses the movement; freezing again changes nothing.
        if (t && plat::tween::isTweening(*t)) {
            plat::tween::pause(*t);
            _isTweenPause = true;
        }
    } else if (setSpeed >= 1) {
        // The release resumes the movement, whoever stopped since.
        if (t) plat::tween::play(*t);
        _isTweenPause = false;
    }
}

void CombatantController::SetSkeletonGhost(bool set) {
    if (plat::SkeletonGhost* ghost = _skeletonGhost.get()) ghost->setGhostingEnabled(set);
}

void CombatantController::ChangeActionAnim(float target) {
    plat::Transform* t = self();
    if (!t) return;
    faceOpponent();
    BoolDash(true);
    // The dash takes 0.05 s per unit of distance, so its average speed is the same from anywhere:
    // 7 units last 0.35 s.
    const float duration = std::fabs(t->position().x - target) * 0.05f;
    plat::Ref<CombatantController> ref(this);
    plat::tween::moveX(*t, target, duration).onComplete([ref] {
        if (CombatantController* c = ref.get()) c->onEntranceDone();
    });
}

void CombatantController::ResetDefaultBoolIfActive() {
    // Clears the held inputs and the end poses, which ResetActionBoolIfActive leaves alone.
    // StopAction(true) needs both methods for a full reset.
    if (BoolWalk() != 0) BoolWalk(0);
    if (BoolBuff()) BoolBuff(false);
    if (BoolDefend()) BoolDefend(false);
    if (BoolDead()) BoolDead(false);
    if (BoolWin()) BoolWin(false);
}

void CombatantController::ResetActionBoolIfActive(bool resetHitPush) {
    // In HIT the running tween may belong to the hit reaction, so the side's hook decides what
    // becomes of it. In the other states the movement just ends.
    if (_state == PlayerState::HIT)
        stopHitReaction(resetHitPush);
    else
        killMovement();
    IngameCanvasController* h = hub();
    plat::Transform* cam = cameraTarget();
    if (h && cam && h->IsZooming(cam)) h->ZoomOut(cam, side_, false);
    if (BoolJumpBack() > 0) BoolJumpBack(0);
    if (BoolJumpFront() > 0) BoolJumpFront(0);
    if (BoolDash()) BoolDash(false);
    if (BoolFall()) BoolFall(false);
    if (BoolAttack() > 0) BoolAttack(0);
    _isCinematic = false;
    _isTweenPause = false;
    _currentHit = 0;
    _currentRecoilAttack = 0;
    _currentRecoilHit = 0;
    onResetAction(resetHitPush);
    // Drops skill triggers that were set but not yet consumed, or a skill could still start after
    // the stop. Without force no idle trigger is set.
    BoolSkillReset(false);
    if (BoolHit() > 0) BoolHit(0);
    // The state changes last, so the hooks above still see the action that is being interrupted.
    setState(PlayerState::IDLE);
}

void CombatantController::BoolSkillReset(bool force) {
    plat::Animator* a = _animator.get();
    if (!a) return;
    a->resetTrigger(AnimatorBoolName::skill2);
    a->resetTrigger(AnimatorBoolName::skill3);
    if (!force) return;
    const plat::Transform* t = self();
    // On the ground, or with no transform, the idle trigger ends the skill clip. Above the ground
    // idle would leave the body hanging, so it falls instead.
    if (!t || t->position().y <= 0) {
        a->setTrigger(AnimatorBoolName::idle);
        return;
    }
    setState(PlayerState::FALL);
    BoolFall(true);
    Fall();
}

// --- Relays.

void CombatantController::EventJump() {
    plat::Transform* t = self();
    // A clip event that arrives after the jump was interrupted must not launch the body.
    if (_state != PlayerState::JUMP || !t) return;
    const plat::Vector3 p = t->position();
    const float left = GeneralIndex::LeftTarget.x, right = GeneralIndex::RightTarget.x;
    const bool facesRight = facingRight();
    // Both targets start straight above and below the take-off point, so a case that changes no x
    // gives a vertical jump.
    _targetOnGround = {p.x, p.y};
    _targetJump = {p.x, p.y + GeneralIndex::_jumpHeight};
    switch (_jumpState) {
        case JumpState::BACK_START: {
            _jumpState = JumpState::BACK_UP;
            BoolJumpBack(2);
            // The apex lies at 0.6 of the jump distance and the landing at 0.75, so most of the
            // way back is covered while rising. Facing right at x = 1 with a distance of 4, the
            // apex is at -1.4 and the landing at -2. Each is clamped to the arena edge separately.
            const float land = 0.75f * GeneralIndex::_jumpDistance, apex = 0.6f * GeneralIndex::_jumpDistance;
            _targetOnGround.x = facesRight ? std::max(p.x - land, left) : std::min(p.x + land, right);
            _targetJump.x = facesRight ? std::max(p.x - apex, left) : std::min(p.x + apex, right);
            break;
        }
        case JumpState::FRONT_START: {
            _jumpState = JumpState::FRONT_UP;
            BoolJumpFront(2);
            // A forward jump covers the whole distance, and each side chooses through
            // jumpApexFraction how far along the apex lies.
            const float land = GeneralIndex::_jumpDistance, apex = jumpApexFraction() * GeneralIndex::_jumpDistance;
            _targetOnGround.x = facesRight ? std::min(p.x + land, right) : std::max(p.x - land, left);
            _targetJump.x = facesRight ? std::min(p.x + apex, right) : std::max(p.x - apex, left);
            break;
        }
        // A standing jump borrows the forward jump's state and clip but keeps its x, so
        // EventEndJump can end it like a forward one.
        case JumpState::IDLE_START:
            _jumpState = JumpState::FRONT_UP;
            BoolJumpFront(2);
            break;
        default:
            return;  // already in the air
    }
    // Must come after the switch, since the flight uses the two targets computed there.
    JumpUp();
}

void CombatantController::EventEndJump() {
    if (_jumpState == JumpState::BACK_END)
        BoolJumpBack(0);
    else
        BoolJumpFront(0);
    // The jump is closed before held input is re-applied, so the next action does not start with a
    // jump still marked as running.
    _jumpState = JumpState::IDLE;
    reapplyInput();
}

void CombatantController::EventEndSkill() {
    // Cleared first, because mayReturnToIdle refuses while it is set.
    _isCinematic = false;
    const plat::Transform* t = self();
    // A skill that ends in the air has no ground to go idle on, so the fall takes over and held
    // input is not re-applied here.
    if (t && t->position().y > 0) {
        setState(PlayerState::FALL);
        BoolFall(true);
        Fall();
        return;
    }
    reapplyInput();
}

bool CombatantController::movingIntoSkill1() const {
    const plat::Animator* a = _animator.get();
    // Skill 1 is started by a trigger, which has no value to read back as the other parameters
    // have. The state being blended into shows that it is about to play.
    return a && a->isInTransition(0) && a->nextStateName(0) == AnimatorBoolName::skill1;
}

bool CombatantController::mayReturnToIdle() const {
    switch (_state) {
        case PlayerState::IDLE:
            return true;
        case PlayerState::MOVE:
        case PlayerState::BUFF:
        case PlayerState::DEFEND:
            // These states last only while their input is held, so the three input parameters
            // decide alone.
            return BoolWalk() == 0 && !BoolBuff() && !BoolDefend();
        default:
            // In an action state each parameter that marks a running action must be clear. During
            // a jump, for example, jump_front is 2, so an idle event is ignored until EventEndJump
            // sets it to 0.
            return !movingIntoSkill1() && !BoolDead() && !BoolWin() && !BoolActive() && !BoolDash() && !BoolFall() &&
                   !BoolHitJump() && BoolAttack() <= 0 && BoolHit() <= 0 && BoolJumpFront() <= 0 &&
                   BoolJumpBack() <= 0 && !_isCinematic;
    }
}

void CombatantController::EventResetIdle() {
    if (!mayReturnToIdle()) return;
    setState(PlayerState::IDLE);
    _moveState = MoveState::IDLE;
    _jumpState = JumpState::IDLE;
    _hitState = HitState::NORMAL;
    _currentSpeed = 0;
    _currentRecoilAttack = 0;
    _currentRecoilHit = 0;
    if (_fallDone) {
        // Cleared before the wait starts, so one knock-down resumes the fight once, however many
        // idle events follow.
        _fallDone = false;
        const plat::Transform* o = opponent();
        // The wait is 0.75 s while the opponent is still above the ground and 0.35 s otherwise.
        resumeAfterKnockDown(o && o->position().y > 0 ? 0.75f : 0.35f);
    }
    resetIdleTail();
}

void CombatantController::resumeAfterKnockDown(float delay) {
    // A throwaway value carries the wait, so stopping this combatant's movement never ends it.
    auto value = std::make_shared<float>(0.f);
    plat::Ref<IngameCanvasController> ref(hub());
    plat::tween::to([value] { return *value; }, [value](float v) { *value = v; }, delay, delay,
                    plat::TweenTarget(*this))
        .onComplete([ref] {
            IngameCanvasController* h = ref.get();
            // The fight resumes only from the knock-down: a fight that ended meanwhile stays over.
            if (!h || h->GameState() != GameState::Waiting) return;
            h->GameState(GameState::Playing);
            // The player's input is checked whichever side was knocked down, since this method
            // serves both.
            if (PlayerIngameController* p = h->playerController.get()) p->CheckAnim();
        });
}

void CombatantController::EventEndHit() {
    if (_hitState != HitState::NORMAL) return;
    const plat::Transform* t = self();
    // A hit that must knock down turns into the airborne reaction when its clip ends above the
    // ground. On the ground the normal recoil follows.
    if (_mustFall && t && t->position().y > 0) {
        SetSkeletonGhost(false);
        BoolHit(0);
        BtnHitJump();
        return;
    }
    // Remembers which variant the recoil belongs to. If a new hit switches the variant, hitRecoil
    // stops counting until that hit's own clip ends and arms it again.
    _currentHit = BoolHit();
    _currentRecoilHit = GeneralIndex::_recoilHit;
}

// --- Per-frame steps both sides share.

void CombatantController::attackSlide(float dt) {
    const plat::Transform* t = self();
    // The slide runs at half the walk speed and stops by itself once x equals the target.
    if (t && t->position().x != _attackTargetX) moveXToward(_attackTargetX, GeneralIndex::_speed * 0.5f * dt);
}

void CombatantController::hitRecoil(float dt) {
    if (_hitState != HitState::NORMAL || _currentHit != BoolHit() || _currentRecoilHit <= 0) return;
    _currentRecoilHit -= dt;
    // The hit parameter stays set until the recoil has run out, and it is this that keeps an idle
    // event from ending the reaction early.
    if (_currentRecoilHit > 0) return;
    _currentRecoilHit = 0;
    SetSkeletonGhost(false);
    BoolHit(0);
    // The hit stopped whatever carried the body (a jump, a dash): one taken in the air ends in a
    // drop to the ground, or the body would hang there, out of reach of every combo.
    const plat::Transform* t = self();
    if (t && t->position().y > 0) {
        dropIfAirborne();
        return;
    }
    reapplyInput();
}

// --- Registration, stop and win.

void CombatantController::SetEvent(Callback teleportOn, Callback buffOff, Callback defendOn, Callback jumpUp,
                                   Callback jumpDown, Callback hit, Callback dead, Callback reset) {
    _callbackTeleportOn = std::move(teleportOn);
    _callbackBuffOff = std::move(buffOff);
    _callbackDefendOn = std::move(defendOn);
    _callbackJumpUp = std::move(jumpUp);
    _callbackJumpDown = std::move(jumpDown);
    _callbackHit = std::move(hit);
    _callbackDead = std::move(dead);
    _callbackReset = std::move(reset);
}

void CombatantController::SetZoomTime(ViewCameraState skill2, ViewCameraState skill3) {
    _viewSkill2 = skill2;
    _viewSkill3 = skill3;
}

void CombatantController::StopAction(bool setIdle) {
    if (setIdle) {
        if (_callbackReset) _callbackReset();
        // Releases a frozen combatant. ResetActionBoolIfActive clears the pause flag but not the
        // animator speed, so without this the idle clip would stay frozen. StopAction(false)
        // leaves the speed as it is.
        SetAnimator(1);
        ResetDefaultBoolIfActive();
    }
    ResetActionBoolIfActive(false);
    // Comes last, because the reset above ends the movement that would otherwise make the body
    // look as if it were still in flight, and because FALL has to replace the IDLE it sets.
    dropIfAirborne();
}

void CombatantController::dropIfAirborne() {
    const plat::Transform* t = self();
    // A knock-down flight still under way lands by itself.
    if (!t || t->position().y <= 0 || isMoving()) return;
    setState(PlayerState::FALL);
    BoolFall(true);
    Fall();
}

void CombatantController::SetDefaultStart() {
    // The body is put on the ground before the stop, so StopAction does not find it in the air and
    // start a fall. Depth is kept.
    if (plat::Transform* t = self()) t->setPosition({side_ == ClanSkill::Player ? -5.f : 5.f, 0, t->position().z});
    StopAction(true);
}

void CombatantController::SetWin() {
    if (IngameCanvasController* h = hub()) h->SetWin(cameraTarget());
    BtnWin();
}

// Plays the win pose only. SetWin also tells the hub which camera target won.
void CombatantController::BtnWin() {
    setState(PlayerState::WIN);
    BoolWin(true);
    if (_callbackReset) _callbackReset();
}

void CombatantController::takeFigure(plat::Transform* body, plat::Animator* animator, plat::Transform* trail,
                                     plat::Ref<plat::Transform>& camera, plat::Transform* newCamera, Sex sex) {
    _skeletonGhost = body ? body->gameObject().getComponent<plat::SkeletonGhost>() : nullptr;
    _animator = animator;
    _teleportScale = trail;
    IngameCanvasController* h = hub();
    // The old target leaves the hub's list before camera is overwritten, since camera refers to
    // the side's own field and the old value would be lost. A null newCamera removes the old
    // target without adding another.
    if (h && camera) h->RemoveCameraTarget(camera.get());
    camera = newCamera;
    if (h && newCamera) h->AddCameraTarget(newCamera);
    _sex = sex;
}

}  // namespace Base
