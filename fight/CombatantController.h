#pragma once
// What the two combatant controllers share: the state machine (PlayerState and its
// sub-states), the animator parameters, the clip-event relays, the fixed-path movements that
// run as tweens on the combatant's transform, the stop and win rules and the damage intake's
// common steps. PlayerIngameController drives it from the player's input, EnemyIngameController
// from the AI; each fills in the hooks where the two sides differ (docs/fight.md lists them).
//
// A controller lives in the fight scene and knows nothing of a combatant until the
// combatant's script registers it (SetPlayer / SetEnemy, SetEvent, SetZoomTime). It has no
// per-frame hook of its own: the hub calls PlayerUpdate and then EnemyUpdate every frame.
#include <string_view>

#include "core/CharacterState.h"
#include "fight/Callback.h"
#include "fight/ClanSkill.h"
#include "fight/GameState.h"
#include "fight/HitState.h"
#include "fight/JumpState.h"
#include "fight/MoveState.h"
#include "fight/PlayerState.h"
#include "fight/Sex.h"
#include "fight/TutorialState.h"
#include "fight/ViewCameraState.h"
#include "fight/physics/SpeciesDamage.h"
#include "fight/poolers/PoolerRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector2.h"

namespace plat {
class Animator;
class AudioSource;
class SkeletonGhost;
}  // namespace plat

struct IndexInformation;
struct RatioInformation;

namespace Other::PoolerManager {
class ObjectPoolerManager;
}

namespace Base {

class IngameCanvasController;

class CombatantController : public plat::Component {
public:
    // The state type (the player's controller has a member named PlayerState).
    using State = ::PlayerState;

    // Scene references.
    plat::Ref<IngameCanvasController> inGameCanvasController;
    plat::Ref<plat::SkeletonGhost> _skeletonGhost;
    plat::Ref<plat::Transform> _teleportScale;  // the dash trail, whose x scale follows the combatant
    plat::Ref<plat::AudioSource> audioSource;   // the charge loop

    // Stats of the registered form.
    float _maxHp = 0;
    float _maxMp = 0;
    float _criticalPercent = 0;
    float _teleportMp = 0;
    float _skill1Mp = 0;
    float _skill2Mp = 0;
    float _skill3Mp = 0;
    ViewCameraState _viewSkill2 = ViewCameraState::Normal;
    ViewCameraState _viewSkill3 = ViewCameraState::Normal;

    // Sub-states.
    MoveState _moveState = MoveState::IDLE;
    JumpState _jumpState = JumpState::IDLE;
    HitState _hitState = HitState::NORMAL;
    Sex _sex = Sex::Male;
    Physics::SpeciesDamage _speciesDamage = Physics::SpeciesDamage::Normal;

    // The eight callbacks of the combatant's script. Until a script registers them they do
    // nothing.
    Callback _callbackTeleportOn;
    Callback _callbackBuffOff;
    Callback _callbackDefendOn;
    Callback _callbackJumpUp;
    Callback _callbackJumpDown;
    Callback _callbackHit;
    Callback _callbackDead;
    Callback _callbackReset;

    CharacterState _characterState = CharacterState::None;
    plat::Ref<plat::Animator> _animator;
    // The player's combatant and the enemy's: on each side one is the own combatant and the
    // other the opponent's, refreshed every frame.
    plat::Ref<plat::Transform> _player;
    plat::Ref<plat::Transform> _enemy;

    float _currentSpeed = 0;
    float _currentMp = 0;
    float _currentHp = 0;
    int _currentHit = 0;  // the hit variant whose recoil is counting
    int _oldHit = 0;      // the last hit variant played
    int _hitsTaken = 0;   // hits that landed on this side (not blocked) since the fight began
    float _speedBuff = 0;
    float _currentRecoilAttack = 0;
    float _currentRecoilHit = 0;
    bool _eventActive = false;  // the transformation is not available
    float _attackTargetX = 0;
    plat::Vector2 _targetJump{};
    plat::Vector2 _targetOnGround{};
    plat::Vector2 _pos{};
    bool _isTweenPause = false;
    bool _soundBuffIsPlaying = false;
    bool _mustFall = false;
    bool _fallDone = false;  // a knock-down happened; the next return to idle resumes the fight
    bool _isCinematic = false;

    ClanSkill side() const { return side_; }
    // The own combatant's transform, and the opponent's; null before registration.
    plat::Transform* self() const;
    plat::Transform* opponent() const;
    // The own camera target (the player's _playerCamera, the enemy's _enemyCamera).
    virtual plat::Transform* cameraTarget() const = 0;
    // The other side's controller, through the hub.
    virtual CombatantController* opponentController() const = 0;

    // Hit points and mana (the sides differ: the HUD mirrors, clamping, the player's buttons).
    virtual float Hp() const = 0;
    virtual void Hp(float value) = 0;
    virtual float Mp() const = 0;
    virtual void Mp(float value) = 0;

    // --- The inputs both sides press the same way (the player's buttons, the AI's choices).
    void BtnBack() { BoolWalk(-1); }
    void BtnFront() { BoolWalk(1); }
    void BtnIdle() { BoolWalk(0); }
    void BtnBuffExit() { BoolBuff(false); }
    void BtnDefend() { BoolDefend(true); }
    void BtnDefendExit() { BoolDefend(false); }

    // --- Animator parameters. A setter does nothing while no animator is bound; a getter
    // reads 0 then. The attack setter does not start a combo step over a hit reaction.
    float BoolWalk() const;
    void BoolWalk(float value);
    bool BoolDefend() const;
    void BoolDefend(bool value);
    bool BoolBuff() const;
    void BoolBuff(bool value);
    bool BoolActive() const;
    void BoolActive(bool value);
    bool BoolDash() const;
    void BoolDash(bool value);
    bool BoolFall() const;
    void BoolFall(bool value);
    bool BoolHitJump() const;
    void BoolHitJump(bool value);
    bool BoolWin() const;
    void BoolWin(bool value);
    bool BoolDead() const;
    void BoolDead(bool value);
    int BoolJumpFront() const;
    void BoolJumpFront(int value);
    int BoolJumpBack() const;
    void BoolJumpBack(int value);
    int BoolAttack() const;
    void BoolAttack(int value);
    int BoolHit() const;
    void BoolHit(int value);
    void BoolSkill1();
    void BoolSkill2();
    void BoolSkill3();

    // --- Queries.
    // The animator's playback speed; the opponent's intake ignores hits while it is 0 or less.
    float GetAnimatorSpeed() const;
    // The combo step being played ("attack").
    int Turn() const { return BoolAttack(); }
    bool IsNotFall() const { return _hitState != HitState::FALL; }
    bool IsInSkill() const { return _state == PlayerState::SKILL; }
    bool IsNormalDamage() const { return _speciesDamage == Physics::SpeciesDamage::Normal; }
    // The critical percent, never below 0.
    float GetCritical() const { return _criticalPercent < 0 ? 0.f : _criticalPercent; }

    // --- State machine.
    // Freezes (0) or releases (1) the combatant: the animator speed, and the movement tween,
    // which a freeze pauses and only a release resumes.
    void SetAnimator(float setSpeed);
    void SetSkeletonGhost(bool set);
    // The entrance dash of a team member to x = target.
    void ChangeActionAnim(float target);
    void ResetDefaultBoolIfActive();
    // Stops whatever the combatant is doing and returns it to IDLE.
    void ResetActionBoolIfActive(bool resetHitPush);
    void BoolSkillReset(bool force);

    // --- Relays of the clip events (the enemy's EventMove, EventBuff, EventDefend and
    // EventEndAttack differ and live on each side).
    void EventJump();
    void EventEndJump();
    void EventEndSkill();
    void EventResetIdle();
    void EventEndHit();

    // --- Registration, stop and win.
    void SetEvent(Callback teleportOn, Callback buffOff, Callback defendOn, Callback jumpUp, Callback jumpDown,
                  Callback hit, Callback dead, Callback reset);
    void SetZoomTime(ViewCameraState skill2, ViewCameraState skill3);
    void StopAction(bool setIdle);
    void SetDefaultStart();
    void SetWin();
    void BtnWin();

    // --- Hit reactions, knock-down, knock-out and death.
    void BtnHit(int getHit);
    void HitPush();
    void BtnHitJump();
    void HitFall();
    void Fall();
    void BtnDead(bool nextToLastFrame);
    void CheckOnDead(bool nextToLastFrame);
    void Dead(bool nextToLastFrame);

    // --- The fixed paths both sides' actions share: the take-off of a jump (after EventJump
    // has computed the flight) and the dash toward the opponent.
    void JumpUp();
    void Dash();

protected:
    // The registered form's stats: hit points (times hpFactor), mana, critical chance and the
    // mana costs of its skills.
    void takeStats(const IndexInformation& index, const RatioInformation& ratio, float hpFactor = 1.f);
    // A walk's speed: up by 10 a second to its cap (half the walk speed backwards), then held.
    void rampWalkSpeed(float dt);
    // A charge's speed: up by 100 a second to the charge cap.
    void rampChargeSpeed(float dt);
    explicit CombatantController(ClanSkill side) : side_(side) {}

    // The state setter's entry rules (both sides' state properties call it).
    void setState(PlayerState value);
    PlayerState _state = PlayerState::IDLE;  // the side's _playerState / _enemyState

    // Takes the figure a registration hands over (SetPlayer, SetEnemy): the ghost of its
    // skeleton on body, its animator, dash trail and sex, and its camera target newCamera,
    // which replaces the side's old one (camera) on the hub's camera list.
    void takeFigure(plat::Transform* body, plat::Animator* animator, plat::Transform* trail,
                    plat::Ref<plat::Transform>& camera, plat::Transform* newCamera, Sex sex);

    // The hub (null outside a fight) and its phase.
    IngameCanvasController* hub() const;
    GameState phase() const;
    bool isPlaying() const { return phase() == GameState::Playing; }
    bool isTutorial() const;
    // The tutorial's action step (None outside the tutorial fight), and its advance.
    TutorialState tutorialStep() const;
    void nextTutorialStep();

    // Hooks where the sides differ.
    virtual void onEnterBuff() = 0;
    // Re-applies held input after an action (the player's CheckAnim; nothing for the enemy).
    virtual void reapplyInput() {}
    // The tail of a return to idle: the player's held input and tutorial steps, the AI's next
    // action.
    virtual void resetIdleTail() = 0;
    // ResetActionBoolIfActive in HIT: what a stop does to the running hit reaction.
    virtual void stopHitReaction(bool resetHitPush) = 0;
    // ResetActionBoolIfActive: the side's own fields (the player's combo, the enemy's AI plan).
    virtual void onResetAction(bool resetHitPush) = 0;
    virtual void faceOpponent() = 0;
    virtual void onEntranceDone() = 0;
    virtual void onDashDone() = 0;
    virtual void onLanded() {}
    // Where a forward jump's apex lies, as a fraction of the jump distance.
    virtual float jumpApexFraction() const = 0;
    // A fallen member is replaced (the hub's team change).
    virtual void changeMember() = 0;
    // The end of the final knock-out's slide (the player records where a revived hero appears).
    virtual void onFinalSlideDone() {}
    virtual void playDeadSound() = 0;

    // The per-frame steps both sides run the same way.
    void attackSlide(float dt);
    void hitRecoil(float dt);
    // Moves x toward target by at most maxDelta, y unchanged.
    void moveXToward(float target, float maxDelta);
    // The slide target of a combo step: 1.5 toward an opponent farther than 3, 1.35 toward one
    // between 1.5 and 3, none for a nearer one.
    void setAttackSlideTarget();
    float dashTarget() const;
    bool facingRight() const;

    // The damage intake's shared steps.
    // The hit counts: not after the fight, not while transforming, not once knocked out, not
    // while the attacker is frozen.
    bool acceptsHit() const;
    void hitReaction(bool push);
    static int pickHitVariant(int exclude);
    void shakeForHit(bool push, bool blocked);
    void blockedHit(float damage);
    void afterUnblockedHit(float damage, bool push);
    // The knock-out step: stop, release, the opponent drops its skills, hit points exactly 0,
    // then the routing (on the ground) or the knock-down (in the air).
    void knockOut();

    // A running tween on the own combatant.
    bool isMoving() const;
    void killMovement();
    void showAt(const PoolerRef& pool, plat::Vector2 at);
    static const PoolerRef* sharedPool(PoolerRef Other::PoolerManager::ObjectPoolerManager::*field);

private:
    bool movingIntoSkill1() const;
    bool mayReturnToIdle() const;
    void resumeAfterKnockDown(float delay);
    void fadeChargeLoop(float to);
    // The stop of StopAction leaves nobody hanging in the air: a combatant above the ground
    // that nothing moves drops to it.
    void dropIfAirborne();
    void jumpFall();
    void jumpLanded();
    void finalSlide();

    const ClanSkill side_;
};

}  // namespace Base
