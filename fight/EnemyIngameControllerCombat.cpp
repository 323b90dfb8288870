// EnemyIngameController: the registration of a form (SetEnemy) and the damage intake.
#include <algorithm>
#include <cmath>

#include "fight/EnemyIngameController.h"
#include "fight/GeneralIndex.h"
#include "fight/IngameCanvasController.h"
#include "fight/PlayerIngameController.h"
#include "platform/anim/Animator.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/skeleton/SkeletonGhost.h"

namespace Base {

void EnemyIngameController::SetEnemy(IndexInformation indexInformation, RatioInformation ratioInformation,
                                     plat::Animator* setAnimator, plat::Transform* enemyTransform,
                                     plat::Transform* setCamera, TranformState setTransformState,
                                     plat::Transform* effectTeleport, Sex setSex) {
    IngameCanvasController* h = hub();
    _eventActive = setTransformState != TranformState::TranformAwaken;
    if (h) h->SetEnemyAwaken(setTransformState == TranformState::TranformNewMode);

    // Both are read before takeStats loads the new form's numbers, because the last branch carries
    // health over as a fraction of the old maximum.
    const float previousHp = _currentHp, previousMaxHp = _maxHp;
    takeStats(indexInformation, ratioInformation);

    // Tested before takeFigure is handed the new animator: having none yet marks the first
    // registration.
    const bool firstSetUp = !_animator;
    const bool teamChange = !firstSetUp && h && h->IsChangeEnemy;
    float entranceTarget = 0;
    if (firstSetUp) {
        Mp(_maxMp * 0.5f);
        Hp(_maxHp);
        if (enemyTransform) enemyTransform->setPosition({5.f, 0, enemyTransform->position().z});
    } else if (teamChange) {
        h->IsChangeEnemy = false;
        Mp(_maxMp * 0.5f);
        Hp(_maxHp);
        if (enemyTransform) {
            const plat::Vector2 at = h->ChangeEnemyPosition();
            enemyTransform->setPosition({at.x, at.y, enemyTransform->position().z});
        }
        // _enemy is still the outgoing figure here. The target lies one unit further away from the
        // player: with the enemy at 4 and the player at 0 it is 5, unless RightTarget.x is less
        // than one unit off, in which case that edge itself is the target. An equal x counts as
        // the left side.
        const float x0 = _enemy ? _enemy->position().x : 0.f;
        const float xp = _player ? _player->position().x : 0.f;
        const float end = x0 > xp ? GeneralIndex::RightTarget.x : GeneralIndex::LeftTarget.x;
        entranceTarget = std::fabs(end - x0) >= 1.f ? (x0 > xp ? x0 + 1.f : x0 - 1.f) : end;
    } else {
        Mp(0);
        // 300 of 1000 health under a new maximum of 2000 gives 600. An old maximum of 0 would
        // divide by zero, so that case starts full.
        Hp(previousMaxHp > 0 ? std::max(previousHp, 0.f) / previousMaxHp * _maxHp : _maxHp);
    }
    _characterState = indexInformation.id;
    _characterRatioState = ratioInformation.id;

    _enemy = enemyTransform;
    takeFigure(enemyTransform, setAnimator, effectTeleport, _enemyCamera, setCamera, setSex);
    // A decision pending for the old form is dropped; with no flag set, AiCoolDownCheck leaves
    // _delayTime alone.
    _eventDefend = false;
    _eventAttack = false;
    _eventBreaking = false;

    if (_state == State::ACTIVE) BoolActive(false);
    if (teamChange) ChangeActionAnim(entranceTarget);
}

void EnemyIngameController::AddDamage(float damage, bool push, bool critical, Physics::SpeciesDamage species,
                                      bool mustFall) {
    if (!acceptsHit()) return;
    _mustFall = mustFall;
    _speciesDamage = species;
    AutoHit(damage, push, critical);
    // Runs after the damage is applied, for guarded hits too.
    if (species == Physics::SpeciesDamage::Normal && _callbackHit) _callbackHit();
}

void EnemyIngameController::AutoHit(float damage, bool push, bool critical) {
    IngameCanvasController* h = hub();
    const bool training = h && !h->IsNoTraining();
    if (isTutorial() && !training) damage *= 2;

    if (_state == State::DEFEND) {
        shakeForHit(push, true);
        blockedHit(damage);
    } else {
        _finishBuff = false;
        Hp(Hp() - damage);
        if (damage > 0 && h) h->Combo(push || critical ? 2 : 1);
        // In training a lethal hit skips this reaction, because the refill below plays its own
        // through BtnHit.
        if ((Hp() > 0 || !training) && _hitState != HitState::FALL) hitReaction(push);
        afterUnblockedHit(damage, push);
        // A counter-attack: raising _combo from 0 to 1 makes the next AiCheckAction outside
        // training wait only 0.05 s. With a combo already left, no number is drawn.
        if (_combo <= 0 && roll(Ai().counterAttack.percent)) _combo += 1;
        if (tutorialStep() == TutorialState::Attack) nextTutorialStep();
    }
    if (Hp() > 0) return;
    if (!training) {
        clearAi();
        _finishBuff = false;
        knockOut();
        return;
    }
    // A training opponent is never knocked out: its bar refills.
    Hp(_maxHp);
    const int n = push ? 5 : pickHitVariant(BoolHit());
    BtnHit(n);
    plat::Log::info(" hit : ", n);
}

}  // namespace Base
