#pragma once
// The player's combatant controller: the shared state machine (CombatantController) driven by
// the on-screen joystick and the action buttons, through wrappers that act only while the
// fight is Playing. Held inputs (joystick direction, guard, charge) are stored even outside
// Playing and re-applied (CheckAnim) when the fight runs or the combatant returns to idle.
#include "core/IndexInformation.h"
#include "core/RatioInformation.h"
#include "core/TranformState.h"
#include "fight/CombatantController.h"
#include "platform/core/GameObject.h"

class EffectWarningAutoHide;

namespace plat {
class SkeletonAnimation;
namespace ui {
class Image;
class Joystick;
}  // namespace ui
}  // namespace plat

namespace Base {

class EnemyIngameController;

class PlayerIngameController : public CombatantController {
public:
    PlayerIngameController() : CombatantController(ClanSkill::Player) {}

    // Scene references.
    plat::Ref<EnemyIngameController> enemyInGameController;
    plat::Ref<plat::ui::Joystick> joystick;          // only the horizontal axis is read
    plat::Ref<EffectWarningAutoHide> effectWarning;  // not enough mana
    plat::Ref<EffectWarningAutoHide> effectFull;     // mana already full
    plat::Ref<plat::ui::Image> buttonTeleportImage;
    plat::Ref<plat::ui::Image> buttonSkill1Image;
    plat::Ref<plat::ui::Image> buttonSkill2Image;
    plat::Ref<plat::ui::Image> buttonSkill3Image;
    plat::Ref<plat::ui::Image> buttonActiveImage;
    plat::Ref<plat::GameObject> _buttonActive;  // the transform button

    plat::Ref<plat::Transform> _playerCamera;
    int _currentAttack = 0;  // combo steps requested so far
    bool _left = false;      // the joystick is held toward -x
    bool _right = false;
    bool _defend = false;  // the guard button is held
    bool _buff = false;    // the charge button is held
    bool _checkAnim = false;
    bool _playSkill = false;  // tutorial: a skill was cast; its step advances at idle
    bool _isTouch = false;

    // --- The per-frame step (called by the hub).
    void PlayerUpdate();

    ::PlayerState PlayerState() const { return _state; }
    void PlayerState(::PlayerState value) { setState(value); }
    float Hp() const override { return _currentHp; }
    void Hp(float value) override;
    float Mp() const override { return _currentMp; }
    void Mp(float value) override;
    plat::Transform* GetPlayerTransform() const { return _player.get(); }
    plat::Transform* cameraTarget() const override { return _playerCamera.get(); }
    CombatantController* opponentController() const override;

    void SetFace(bool checkAnimatorBool);
    // Re-applies the held input to the parameters.
    void CheckAnim();

    // --- Relays whose gates are the player's.
    void EventMove(MoveState state);
    void EventBuff(const Callback& buffOn);
    void EventDefend();
    void EventEndAttack(int stt);

    // --- Input wrappers bound to the fight's controls.
    void EasyTouchPointerDown();
    void EasyTouchPointerUp();
    void BuffEnter();
    void BuffExit();
    void DefendEnter();
    void DefendExit();
    void Active();
    void Teleport();
    void Jump();
    void Attack();
    void Skill1();
    void Skill2();
    void Skill3();
    void WarningEnoughMana();
    void WarningFullMana();

    // --- Actions (their state and mana gates first).
    void BtnBuff();
    void BtnJump();
    void BtnDash();
    void BtnActive();
    void BtnAttack();
    void BtnSkill1() { castSkill(1); }
    void BtnSkill2() { castSkill(2); }
    void BtnSkill3() { castSkill(3); }
    void NormalAttack();
    // The joystick poll, every frame while touched.
    void EasyTouchCheckDirection();

    // --- Registration: each activation of the player's combatant.
    void SetPlayer(IndexInformation indexInformation, RatioInformation ratioInformation, plat::Animator* setAnimator,
                   plat::Transform* playerTransform, plat::Transform* setCamera, TranformState setTransformState,
                   plat::Transform* effectTeleport, Sex setSex);

    // --- Damage intake.
    void AddDamage(float damage, bool push, Physics::SpeciesDamage species, bool mustFall);

protected:
    void onEnterBuff() override;
    void reapplyInput() override { CheckAnim(); }
    void resetIdleTail() override;
    void stopHitReaction(bool resetHitPush) override;
    void onResetAction(bool resetHitPush) override;
    void faceOpponent() override { SetFace(false); }
    void onEntranceDone() override;
    void onDashDone() override;
    void onLanded() override;
    float jumpApexFraction() const override { return 0.7f; }
    void changeMember() override;
    void onFinalSlideDone() override;
    void playDeadSound() override;

private:
    void AutoHit(float damage, bool push);
    void castSkill(int n);
    void charge(float dt);
    void walk(float dt);
    void tint(plat::ui::Image* image, bool affordable) const;
    void updateActiveButton();
    void advanceTutorialOn(TutorialState step);
    plat::SkeletonAnimation* figure() const;
    // Whether the action's mana test passes; shows the low-mana warning when not.
    bool canAfford(float cost);
};

}  // namespace Base
