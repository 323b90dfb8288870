#pragma once
// The opponent's combatant controller: the shared state machine (CombatantController) driven
// by the AI through the enemy's commands. It has no held input; it walks at the player, chains
// its combo by itself while the player stays close, and charges to a target the AI draws.
//
// The AI's decisions themselves (StartAi, AiCheckAction, AiCoolDownCheck, AiCheckBreaking,
// NewTargetMp) come with the enemy AI work; here they are the entry points the state machine
// calls, and a charge aims at full mana.
#include <algorithm>

#include "core/AI.h"
#include "core/CharacterRatioState.h"
#include "core/DataUtils.h"
#include "core/IndexInformation.h"
#include "core/RatioInformation.h"
#include "core/TranformState.h"
#include "fight/CombatantController.h"

namespace plat {
class SkeletonAnimation;
}

namespace Base {

class PlayerIngameController;

class EnemyIngameController : public CombatantController {
public:
    EnemyIngameController() : CombatantController(ClanSkill::Enemy) {}

    plat::Ref<PlayerIngameController> playerInGameController;
    DataUtils::TYPE_AI _difficultLevel = DataUtils::TYPE_AI::EASY;
    AI _ai;
    CharacterRatioState _characterRatioState = CharacterRatioState::CharacterNormal;
    float ratioRandom = 10.f;  // spread of the AI's delays
    plat::Ref<plat::Transform> _enemyCamera;

    // The AI's plan.
    bool _eventAttack = false;
    bool _eventBreaking = false;
    bool _eventDefend = false;
    bool _checkSkill1 = false;
    int _accelerateAi = 1;  // divisor of the next decision's delay
    float _targetMp = 0;    // the mana level a charge aims at
    bool _finishBuff = false;
    int _combo = 0;
    float _delayTime = 0;  // countdown of the pending event; while guarding, the hold time

    // --- The per-frame step (called by the hub).
    void EnemyUpdate();

    ::PlayerState EnemyState() const { return _state; }
    void EnemyState(::PlayerState value) { setState(value); }
    // Never below 0.
    float Hp() const override { return std::max(_currentHp, 0.f); }
    void Hp(float value) override;
    float Mp() const override { return std::max(_currentMp, 0.f); }
    void Mp(float value) override;
    plat::Transform* GetEnemyTransform() const { return _enemy.get(); }
    plat::Transform* cameraTarget() const override { return _enemyCamera.get(); }
    CombatantController* opponentController() const override;

    void SetFace();

    // --- Relays whose gates are the enemy's.
    void EventMove(MoveState state);
    void EventBuff(const Callback& buffOn);
    void EventDefend();
    void EventEndAttack(int stt);

    // --- Commands (the AI's verbs).
    void Idle() { BoolWalk(0); }
    void BuffOn();
    void BuffOff();
    void DefendOn();
    void DefendOff();
    void Jump();
    void Attack();
    void Skill1();
    void Skill2();
    void Skill3();
    void Teleport();
    void Active();
    void BtnBack() { BoolWalk(-1); }
    void BtnFront() { BoolWalk(1); }
    void BtnIdle() { BoolWalk(0); }
    void BtnBuff();
    void BtnBuffExit() { BoolBuff(false); }
    void BtnDefend() { BoolDefend(true); }
    void BtnDefendExit() { BoolDefend(false); }

    // --- Actions.
    void BtnJump();
    void BtnDash();
    void BtnActive();
    void BtnAttack();
    void BtnSkill1() { castSkill(1); }
    void BtnSkill2() { castSkill(2); }
    void BtnSkill3() { castSkill(3); }

    // --- Registration: each activation of the enemy's combatant.
    void SetEnemy(IndexInformation indexInformation, RatioInformation ratioInformation, plat::Animator* setAnimator,
                  plat::Transform* enemyTransform, plat::Transform* setCamera, TranformState setTransformState,
                  plat::Transform* effectTeleport, Sex setSex);
    void SetFullHp() { Hp(_maxHp); }

    // --- Damage intake.
    void AddDamage(float damage, bool push, bool critical, Physics::SpeciesDamage species, bool mustFall);

    // --- The AI.
    // The tuning record of the fight's difficulty.
    const AI& Ai();
    // The player attacks: may schedule a defence reaction (nothing in a training fight).
    void AiCheckDefend(bool isSkill1, bool isNormal);
    void StartAi() {}
    void AiCheckAction() {}
    void AiCoolDownCheck() {}
    void AiCheckBreaking() {}
    float NewTargetMp() const { return _maxMp; }
    float GetDistancePlayer() const;

protected:
    void onStart() override;
    void onEnterBuff() override { _targetMp = NewTargetMp(); }
    void resetIdleTail() override;
    void stopHitReaction(bool resetHitPush) override;
    void onResetAction(bool resetHitPush) override;
    void faceOpponent() override { SetFace(); }
    void onEntranceDone() override;
    void onDashDone() override;
    float jumpApexFraction() const override { return 0.6f; }
    void changeMember() override;
    void playDeadSound() override;

private:
    void AutoHit(float damage, bool push, bool critical);
    void castSkill(int n);
    void walk(float dt);
    void charge(float dt);
    void stopCharge();
    void clearAi();
    bool playerOnGround() const;
    plat::SkeletonAnimation* figure() const;
    bool refusesCommand() const;

    bool _aiLoaded = false;
};

}  // namespace Base
