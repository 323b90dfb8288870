#pragma once
// The opponent's combatant controller: the shared state machine (CombatantController) driven
// by the AI through the enemy's commands. It has no held input; it walks at the player, chains
// its combo by itself while the player stays close, and charges to a target the AI draws.
//
// The AI (EnemyIngameControllerAi.cpp) keeps at most one pending event (an attack decision, a
// defence reaction or a charge-break reaction), counts it down while the enemy idles, walks,
// charges or guards, and then draws one action by the weights of its difficulty's record.
#include <algorithm>

#include "core/AI.h"
#include "core/CharacterRatioState.h"
#include "core/DataUtils.h"
#include "core/IndexInformation.h"
#include "core/RatioInformation.h"
#include "core/TranformState.h"
#include "fight/AiRandom.h"
#include "fight/CombatantController.h"

namespace plat {
class SkeletonAnimation;
}

namespace Base {

class PlayerIngameController;
// One move of the AI's decision tables (defined with the AI).
enum class AiMove : unsigned char;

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
    void DefendOn();
    void Jump();
    void Attack();
    void Skill1();
    void Skill2();
    void Skill3();
    void Teleport();
    void Active();
    void BtnBuff();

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
    void StartAi();
    // Schedules the next attack decision.
    void AiCheckAction();
    // Counts the pending event down by one frame and fires it when due.
    void AiCoolDownCheck();
    // One frame of a guard: its hold time runs down, then the guard is let go.
    void AiHoldGuard(float dt);
    void AiEventAttack();
    void AiEventDefend();
    void AiEventBreaking();
    // The player starts to charge: may schedule a charge-break reaction.
    void AiCheckBreaking();
    // The mana level the next charge aims at.
    float NewTargetMp();
    void ResetAi() { clearAi(); }
    float GetDistancePlayer() const;
    // Where the AI's draws come from (null: the game stream).
    void SetAiRandom(AiRandom* source) { _random = source ? source : &AiRandom::game(); }
    AiRandom& aiRandom() const { return *_random; }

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

    // The mana band: 0 below the skill-1 cost .. 4 below the maximum, 5 at full mana.
    int manaBand() const;
    // The dash weight counts only from 3 up to 7 units away.
    int dashWeight(int weight) const;
    // A percent roll: succeeds when the chance exceeds a whole number from 0 to 99.
    bool roll(float percent) const;
    void walkIn();
    // Issues the command of a move the AI drew.
    void perform(AiMove move);

    bool _aiLoaded = false;
    AiRandom* _random = &AiRandom::game();
};

}  // namespace Base
