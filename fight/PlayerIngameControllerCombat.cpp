// PlayerIngameController: the registration of a form (SetPlayer) and the damage intake.
#include <algorithm>
#include <cmath>

#include "core/InformationDictionary.h"
#include "fight/EnemyIngameController.h"
#include "fight/GeneralIndex.h"
#include "fight/IngameCanvasController.h"
#include "fight/PlayerIngameController.h"
#include "fight/TutorialController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/skeleton/SkeletonGhost.h"
#include "platform/ui/Image.h"

namespace Base {

void PlayerIngameController::SetPlayer(IndexInformation indexInformation, RatioInformation ratioInformation,
                                       plat::Animator* setAnimator, plat::Transform* playerTransform,
                                       plat::Transform* setCamera, TranformState setTransformState,
                                       plat::Transform* effectTeleport, Sex setSex) {
    IngameCanvasController* h = hub();
    // Looked up until found, then kept: the button is the parent object of its image.
    if (!_buttonActive)
        if (const plat::ui::Image* image = buttonActiveImage.get())
            if (plat::GameObject* parent = image->gameObject().parent()) _buttonActive = parent;

    // Must precede the Mp calls below, since they refresh the transform button from this flag.
    _eventActive = setTransformState != TranformState::TranformAwaken;
    if (h) h->SetPlayerAwaken(setTransformState == TranformState::TranformNewMode);

    if (h && h->isTutorial) {
        // The parameter is a copy, so the tutorial's stats stay local to this call. Without the
        // tables the given stats remain, with only the maximum mana replaced.
        if (Information::InformationDictionary* tables = Information::InformationDictionary::Instance())
            indexInformation = tables->GetCharacterInformation(CharacterState::IronManForm1);
        indexInformation.maxMp = 400.f;
    }

    // Saved before takeStats replaces the maximum; the awakening branch needs the old fraction.
    const float previousHp = _currentHp, previousMaxHp = _maxHp;

    // The cases exclude each other in this order: no animator yet, team change, revival, and
    // otherwise an awakening. The team change and revival branches clear their hub flag, so the
    // next registration does not repeat them.
    const bool firstSetUp = !_animator;
    const bool teamChange = !firstSetUp && h && h->IsChangeHero;
    const bool revival = !firstSetUp && !teamChange && h && h->IsRevival();
    float entranceTarget = 0;
    if (firstSetUp) {
        const bool boostHp = h && h->isFight30HP;
        if (boostHp) h->isFight30HP = false;
        takeStats(indexInformation, ratioInformation, boostHp ? 1.3f : 1.f);
        if (h && h->isTutorial) {
            Mp(200.f);
        } else if (h && h->IsFightFullPower) {
            h->IsFightFullPower = false;
            Mp(_maxMp);
        } else {
            Mp(_maxMp * 0.5f);
        }
        // Hp and Mp are set after takeStats in each branch, because they scale or cap by the new
        // maximums.
        Hp(_maxHp);
        if (playerTransform) playerTransform->setPosition({-5.f, 0, playerTransform->position().z});
        _characterState = indexInformation.id;
    } else {
        if (teamChange) {
            h->IsChangeHero = false;
            takeStats(indexInformation, ratioInformation);
            Mp(_maxMp * 0.5f);
            Hp(_maxHp);
            if (playerTransform) {
                const plat::Vector2 at = h->ChangeHeroPosition(true);
                playerTransform->setPosition({at.x, at.y, playerTransform->position().z});
            }
            // One unit behind where the fallen member lay, or the arena end when nearer.
            const float x0 = _player ? _player->position().x : 0.f;
            const float xe = _enemy ? _enemy->position().x : 0.f;
            const float end = x0 > xe ? GeneralIndex::RightTarget.x : GeneralIndex::LeftTarget.x;
            // With the fallen member at 2, the enemy at 0 and the arena end at 5, the target is 3;
            // with the end at 2.5, less than one unit away, it is 2.5.
            entranceTarget = std::fabs(end - x0) >= 1.f ? (x0 > xe ? x0 + 1.f : x0 - 1.f) : end;
        } else if (revival) {
            h->IsRevival(false);
            takeStats(indexInformation, ratioInformation);
            Hp(_maxHp * 0.3f);
            Mp(h->currentMpPlayer);
            if (playerTransform)
                playerTransform->setPosition(
                    {h->changeHeroPosition.x, h->changeHeroPosition.y, playerTransform->position().z});
        } else {
            // An awakening keeps the filled fraction of the hit-point bar.
            takeStats(indexInformation, ratioInformation);
            Mp(0);
            // For example, 600 of 1000 becomes 900 of 1500. Without an earlier maximum the bar
            // starts full.
            Hp(previousMaxHp > 0 ? previousHp / previousMaxHp * _maxHp : _maxHp);
        }
        if (h && h->tutorialState() == TutorialState::ActiveDone)
            if (TutorialController* tutorial = h->tutorialController.get()) tutorial->NextUiState();
        _characterState = indexInformation.id;
    }

    // Replaced only now, because the team change branch measures from the previous member's
    // position.
    _player = playerTransform;
    takeFigure(playerTransform, setAnimator, effectTeleport, _playerCamera, setCamera, setSex);

    // The state is still ACTIVE when this registration completes a transformation, so the
    // parameter set by BtnActive is dropped here.
    if (_state == State::ACTIVE) BoolActive(false);
    // A new team member first moves in to entranceTarget; the other cases take up the held input
    // at once.
    if (teamChange)
        ChangeActionAnim(entranceTarget);
    else
        CheckAnim();
}

void PlayerIngameController::AddDamage(float damage, bool push, Physics::SpeciesDamage species, bool mustFall) {
    // A refused hit leaves the stored hit data alone and does not reach the callback.
    if (!acceptsHit()) return;
    _mustFall = mustFall;
    _speciesDamage = species;
    AutoHit(damage, push);
    if (species == Physics::SpeciesDamage::Normal && _callbackHit) _callbackHit();
}

void PlayerIngameController::AutoHit(float damage, bool push) {
    const IngameCanvasController* h = hub();
    const TutorialState step = tutorialStep();
    // In the tutorial a hit of 50 costs 5, and nothing at all during the Defend step.
    if (step == TutorialState::Defend)
        damage = 0;
    else if (isTutorial())
        damage /= 10.f;
    if (h && h->isFullDamage) damage = 0;

    if (_state == State::DEFEND) {
        // The step advances only on a hit taken in guard; an unguarded one costs nothing and
        // leaves the step waiting.
        if (step == TutorialState::Defend) nextTutorialStep();
        shakeForHit(push, true);
        blockedHit(damage);
    } else {
        Hp(_currentHp - damage);
        // Tested after the loss: a figure with no hit points left, or one already falling, gets no
        // new reaction.
        if (_currentHp > 0 && _hitState != HitState::FALL) hitReaction(push);
        afterUnblockedHit(damage, push);
    }
    // Placed after both branches, so a blocked hit is checked for a knockout as well.
    if (_currentHp <= 0) knockOut();
}

}  // namespace Base
