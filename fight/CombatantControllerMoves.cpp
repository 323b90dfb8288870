// The fixed-path movements of CombatantController (jump, dash, the attack slide target, hit
// reactions, knock-down, falls, death and the final knock-out) and the steps of the damage
// intake that both sides share.
#include <algorithm>
#include <cmath>
#include <memory>

#include "core/AudioManager.h"
#include "fight/AnimatorBoolName.h"
#include "fight/CombatantController.h"
#include "fight/GeneralIndex.h"
#include "fight/IngameCanvasController.h"
#include "fight/ObjectPoolerManager.h"
#include "platform/anim/Animator.h"
#include "platform/app/Log.h"
#include "platform/app/Random.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"

namespace Base {
namespace {

using Other::PoolerManager::ObjectPoolerManager;

// The x of the stage's two ends, which bound the dash, push, fall and knock-out slide targets.
constexpr float kLeftEnd = GeneralIndex::LeftTarget.x;
constexpr float kRightEnd = GeneralIndex::RightTarget.x;

// The engine's time scale as a tween value.
plat::Tween timeScaleTo(float to, float duration) {
    return plat::tween::to([] { return plat::Time::timeScale(); }, [](float v) { plat::Time::setTimeScale(v); }, to,
                           duration)
        .setUpdate(true);
}

}  // namespace

// Places one pooled effect on the z = 0 plane. The position is set before activation so that the
// effect doesn't appear first where it was last used. A pool that yields nothing just means no
// effect.
void CombatantController::showAt(const PoolerRef& pool, plat::Vector2 at) {
    plat::GameObject* fx = pool.GetPooledObject().get();
    if (!fx) return;
    fx->transform().setPosition({at.x, at.y, 0});
    fx->setActive(true);
}

// Takes a pointer to member so that callers can name a pool without checking for the manager
// themselves. Null means there is no manager, and callers must test for it.
const PoolerRef* CombatantController::sharedPool(PoolerRef ObjectPoolerManager::*field) {
    ObjectPoolerManager* pools = ObjectPoolerManager::Instance();
    return pools ? &(pools->*field) : nullptr;
}

// --- Jump.

void CombatantController::JumpUp() {
    // First of three chained steps: the rise takes 60% of _jumpTime, jumpFall the other 40%, then
    // jumpLanded closes the jump. A _jumpTime of 1 gives 0.6 up and 0.4 down. _targetJump,
    // _targetOnGround and _jumpState must be set beforehand.
    plat::Transform* t = self();
    if (!t) return;
    if (_callbackJumpUp) _callbackJumpUp();
    // Tween callbacks hold a Ref and test it, because the controller may be gone by the time the
    // tween ends.
    plat::Ref<CombatantController> ref(this);
    plat::tween::jump(*t, {_targetJump.x, _targetJump.y, t->position().z}, 1, 1, GeneralIndex::_jumpTime * 0.6f)
        .onComplete([ref] {
            if (CombatantController* c = ref.get()) c->jumpFall();
        });
}

void CombatantController::jumpFall() {
    plat::Transform* t = self();
    if (!t) return;
    // Any state other than BACK_UP is treated as a front jump, so a wrong _jumpState here picks
    // the wrong clip for the rest of the jump.
    if (_jumpState == JumpState::BACK_UP) {
        _jumpState = JumpState::BACK_DOWN;
        BoolJumpBack(3);
    } else {
        _jumpState = JumpState::FRONT_DOWN;
        BoolJumpFront(3);
    }
    plat::Ref<CombatantController> ref(this);
    plat::tween::jump(*t, {_targetOnGround.x, _targetOnGround.y, t->position().z}, 1, 1, GeneralIndex::_jumpTime * 0.4f)
        .onComplete([ref] {
            if (CombatantController* c = ref.get()) c->jumpLanded();
        });
}

void CombatantController::jumpLanded() {
    // Runs while _jumpState still says DOWN; reapplyInput and onLanded below run after it has
    // become END.
    if (_callbackJumpDown) _callbackJumpDown();
    if (_jumpState == JumpState::BACK_DOWN) {
        _jumpState = JumpState::BACK_END;
        BoolJumpBack(4);
    } else {
        _jumpState = JumpState::FRONT_END;
        BoolJumpFront(4);
    }
    reapplyInput();
    if (const PoolerRef* pool = sharedPool(&ObjectPoolerManager::effectLandingPooler))
        if (const plat::Transform* t = self()) showAt(*pool, t->position());
    onLanded();
}

// --- Dash and the attack slide.

float CombatantController::dashTarget() const {
    // self() is used unchecked here, so callers must have tested it, as Dash does.
    const float x = self()->position().x;
    const plat::Transform* o = opponent();
    // With no opponent, a position 10 beyond the end being faced stands in, so the spacing tests
    // below don't trigger for any limit up to 10.
    const float ox = o ? o->position().x : (facingRight() ? kRightEnd + 10 : kLeftEnd - 10);
    const float limit = GeneralIndex::_distanceLimit;
    float t;
    // Keeps the dash from ending closer than the limit to the opponent. Say the left end is -8,
    // the dash 4, the limit 1.5 and x 0, so t is -4. An opponent at -3.5 has been passed, giving
    // -5; one at -4.5 has not, giving -3. If the spot behind the opponent lies past the end, the
    // dash stops in front: with t at -8 and the opponent at -7.5, -9 is out of range and the
    // result is -6.
    if (!facingRight()) {
        t = std::max(x - GeneralIndex::_dashDistance, kLeftEnd);
        if (std::fabs(t - ox) < limit) {
            if (ox > t) {
                t = ox - limit;
                if (t < kLeftEnd) t = ox + limit;
            } else {
                t = ox + limit;
            }
        }
    } else {
        t = std::min(x + GeneralIndex::_dashDistance, kRightEnd);
        if (std::fabs(t - ox) < limit) {
            if (ox < t) {
                t = ox + limit;
                if (t > kRightEnd) t = ox - limit;
            } else {
                t = ox - limit;
            }
        }
    }
    return t;
}

void CombatantController::Dash() {
    plat::Transform* t = self();
    if (!t) return;
    // Ends any earlier movement first, so that two tweens don't drive the same position.
    killMovement();
    plat::Ref<CombatantController> ref(this);
    plat::tween::moveX(*t, dashTarget(), 0.3f)
        .onUpdate([ref] {
            CombatantController* c = ref.get();
            plat::Transform* trail = c ? c->_teleportScale.get() : nullptr;
            const plat::Transform* body = c ? c->self() : nullptr;
            if (!trail || !body) return;
            // The trail copies only the body's x scale, whose sign is the facing, so it turns with
            // the body during the dash.
            plat::Vector3 scale = trail->localScale();
            if (scale.x != body->localScale().x) {
                scale.x = body->localScale().x;
                trail->setLocalScale(scale);
            }
        })
        .onComplete([ref] {
            if (CombatantController* c = ref.get()) c->onDashDone();
        });
}

void CombatantController::setAttackSlideTarget() {
    const plat::Transform* t = self();
    const plat::Transform* o = opponent();
    if (!t) return;
    const float x = t->position().x;
    // The default is to stay in place; it holds when there is no opponent or when the gap is
    // already within the limit.
    _attackTargetX = x;
    if (!o) return;
    const float ox = o->position().x;
    const float d = std::fabs(x - ox);
    const float toward = ox > x ? 1.f : -1.f;
    // The step always ends short of the opponent. With a limit of 1.5, a gap of 4 gives a step of
    // 1.5, a gap of 2 gives 1.35 and a gap of 1 gives none. The factor 0.9 matters just above the
    // limit, where a full step would nearly close the gap.
    if (d > 2 * GeneralIndex::_distanceLimit)
        _attackTargetX = x + toward * GeneralIndex::_distanceLimit;
    else if (d > GeneralIndex::_distanceLimit)
        _attackTargetX = x + toward * 0.9f * GeneralIndex::_distanceLimit;
}

// --- Hit reactions.

void CombatantController::BtnHit(int getHit) {
    // Stored even if no reaction plays, because hitReaction passes it to pickHitVariant to avoid
    // showing the same variant twice running.
    _oldHit = getHit;
    setState(PlayerState::HIT);
    // A push or fall already under way is not restarted by a further hit.
    if (_hitState != HitState::NORMAL) return;
    if (getHit >= 5) {
        const plat::Transform* t = self();
        // Height 0 is the ground. A push on the ground slides the body back, while one in the air
        // becomes a knock-down.
        if (!t || t->position().y <= 0) {
            BoolHit(5);
            _hitState = HitState::PUSH;
            HitPush();
        } else {
            plat::Log::info("Fall Push");
            BtnHitJump();
        }
        return;
    }
    BoolHit(getHit);
    SetSkeletonGhost(true);
}

void CombatantController::HitPush() {
    plat::Transform* t = self();
    if (!t) return;
    SetSkeletonGhost(true);
    // The size test guards index 4, the push sound; afterUnblockedHit plays indices 0 to 3.
    if (AudioManager* audio = AudioManager::Instance(); audio && audio->audioCombo.size() > 4)
        audio->PlaySoundFX(audio->audioCombo[4], false);
    killMovement();
    const plat::Vector3 p = t->position();
    _pos = {p.x, p.y};
    const float push = GeneralIndex::_hitPushDistance;
    float end;
    // A negative x scale is pushed right, a positive one left. With a right end of 8, a push of 4
    // and a limit of 1.5: from 3 the body goes to 7; from 4.5 there is room for two limits, so it
    // stops at 8; from 6 there isn't, so it is thrown the other way, to 2.
    if (t->localScale().x < 0) {
        const float d = std::fabs(p.x - kRightEnd);
        end = d >= push ? p.x + push : d >= 2 * GeneralIndex::_distanceLimit ? kRightEnd : p.x - push;
    } else {
        const float d = std::fabs(p.x - kLeftEnd);
        end = d >= push ? p.x - push : d >= 2 * GeneralIndex::_distanceLimit ? kLeftEnd : p.x + push;
    }
    plat::Ref<CombatantController> ref(this);
    plat::tween::moveX(*t, end, GeneralIndex::_recoilHitPush).setEase(plat::Ease::OutSine).onComplete([ref] {
        CombatantController* c = ref.get();
        if (!c) return;
        c->BoolHit(0);
        c->SetSkeletonGhost(false);
        c->reapplyInput();
    });
}

void CombatantController::BtnHitJump() {
    if (side_ == ClanSkill::Enemy) SetAnimator(1);
    setState(PlayerState::HIT);
    // The ground reaction is cleared before the airborne one is set, so the animator doesn't hold
    // both.
    BoolHit(0);
    BoolHitJump(true);
    // Set before the fall starts, so that BtnHit ignores ordinary hits from here on.
    _hitState = HitState::FALL;
    HitFall();
}

void CombatantController::HitFall() {
    plat::Transform* t = self();
    if (!t) return;
    killMovement();
    const plat::Transform* o = opponent();
    // Only an opponent on the ground is stopped; one in the air keeps its movement.
    if (o && o->position().y <= 0)
        if (CombatantController* other = opponentController()) other->StopAction(true);
    SetSkeletonGhost(true);
    // A knock-down holds a running fight; it never reopens one that is over.
    if (IngameCanvasController* h = hub();
        h && (h->GameState() == GameState::Playing || h->GameState() == GameState::Motion))
        h->GameState(GameState::Waiting);
    _fallDone = true;
    const plat::Vector3 p = t->position();
    const float dist = GeneralIndex::_hitFallDistance;
    // The body falls away in the direction opposite to its x scale, landing at height 0 and no
    // further than the stage end.
    const float landX = t->localScale().x > 0 ? std::max(p.x - dist, kLeftEnd) : std::min(p.x + dist, kRightEnd);
    const plat::Vector3 land{landX, 0, p.z};
    // Time grows with the length of the path, so the average speed is the same from any height: 3
    // across and 4 down is 5 units, about 0.49.
    const float duration = plat::Vector2::distance({p.x, p.y}, {land.x, land.y}) * 0.098f;
    plat::Ref<CombatantController> ref(this);
    plat::tween::move(*t, land, duration).setEase(plat::Ease::InSine).onComplete([ref] {
        CombatantController* c = ref.get();
        if (!c) return;
        c->BoolHitJump(false);
        c->SetSkeletonGhost(false);
        if (const PoolerRef* pool = sharedPool(&ObjectPoolerManager::effectFallPooler))
            if (const plat::Transform* body = c->self()) c->showAt(*pool, body->position());
        // A combatant knocked out in the air dies only on landing. Passing true skips the final
        // slide, since the fall has already brought the body down.
        if (c->Hp() <= 0) c->CheckOnDead(true);
    });
}

void CombatantController::Fall() {
    plat::Transform* t = self();
    if (!t) return;
    killMovement();
    const float y = t->position().y;
    plat::Ref<CombatantController> ref(this);
    // The clamp keeps the duration from going negative for a body below the ground.
    plat::tween::moveY(*t, 0, std::max(y, 0.f) * 0.098f).setEase(plat::Ease::InSine).onComplete([ref] {
        CombatantController* c = ref.get();
        if (!c) return;
        c->BoolFall(false);
        c->reapplyInput();
        if (const PoolerRef* pool = sharedPool(&ObjectPoolerManager::effectLandingPooler))
            if (const plat::Transform* body = c->self()) c->showAt(*pool, body->position());
    });
}

// --- Death and the knock-out.

void CombatantController::BtnDead(bool nextToLastFrame) {
    setState(PlayerState::DEAD);
    BoolDead(true);
    if (_callbackDead) _callbackDead();
    // Starts the death clip at its end, for a body that is already lying down.
    if (nextToLastFrame)
        if (plat::Animator* a = _animator.get()) a->play(AnimatorBoolName::dead, 0, 1);
}

void CombatantController::CheckOnDead(bool nextToLastFrame) {
    // In a team fight with a member left, the next one steps in; otherwise the side is finished.
    // Without a hub it is treated as a single fight.
    const IngameCanvasController* h = hub();
    const bool teamFight = h && h->typeCharacterMode == DataUtils::TYPE_CHARACTER_MODE::MUTILVSMUTIL;
    const bool another = h && (side_ == ClanSkill::Player ? h->IsDeadPlayerNotFull() : h->IsDeadEnemyNotFull());
    if (teamFight && another)
        changeMember();
    else
        Dead(nextToLastFrame);
}

void CombatantController::Dead(bool nextToLastFrame) {
    StopAction(true);
    if (IngameCanvasController* h = hub()) h->SetDead(cameraTarget(), side_);
    BtnDead(nextToLastFrame);
    // After a fall the end is immediate; otherwise finalSlide plays in slow motion and calls
    // onFinalSlideDone when its second slide completes.
    if (nextToLastFrame) {
        if (CombatantController* other = opponentController()) other->StopAction(true);
        SetAnimator(1);
        SetSkeletonGhost(false);
        onFinalSlideDone();
    } else {
        finalSlide();
    }
    playDeadSound();
}

void CombatantController::finalSlide() {
    plat::Transform* t = self();
    if (!t) return;
    SetAnimator(0.75f);
    const plat::Vector3 p = t->position();
    if (_speciesDamage == Physics::SpeciesDamage::Normal)
        if (const PoolerRef* pool = sharedPool(&ObjectPoolerManager::effectHitPooler)) showAt(*pool, {p.x, p.y + 1.5f});
    timeScaleTo(0.3f, 0.25f);
    // The second slide's end goes with the sequence.
    float first, second;
    // Both targets are measured from the starting x, so the second slide adds at most 1.5 to the
    // first. With a right end of 8, starting at 3 gives 5.5 then 7, and starting at 5 gives 7.5
    // then 8.
    if (t->localScale().x < 0) {
        first = p.x <= kRightEnd - 2.5f ? p.x + 2.5f : kRightEnd;
        second = p.x <= kRightEnd - 4.f ? p.x + 4.f : kRightEnd;
    } else {
        first = p.x >= kLeftEnd + 2.5f ? p.x - 2.5f : kLeftEnd;
        second = p.x >= kLeftEnd + 4.f ? p.x - 4.f : kLeftEnd;
    }
    plat::Ref<CombatantController> ref(this);
    plat::tween::moveX(*t, first, 0.5f).setEase(plat::Ease::InSine).onComplete([ref, second] {
        CombatantController* c = ref.get();
        plat::Transform* body = c ? c->self() : nullptr;
        // Comes before the body test, because time must return to full speed even if the combatant
        // has gone.
        timeScaleTo(1.f, 0.5f);
        if (!body) return;
        if (CombatantController* other = c->opponentController()) other->StopAction(true);
        c->SetAnimator(1);
        c->SetSkeletonGhost(false);
        plat::tween::moveX(*body, second, 0.5f).setEase(plat::Ease::OutSine).onComplete([ref] {
            if (CombatantController* done = ref.get()) done->onFinalSlideDone();
        });
    });
}

void CombatantController::knockOut() {
    ResetDefaultBoolIfActive();
    ResetActionBoolIfActive(true);
    SetAnimator(1);
    if (CombatantController* other = opponentController()) other->BoolSkillReset(true);
    // Must precede the branches below: an airborne body dies on landing only because HitFall then
    // finds no health left.
    Hp(0);
    const plat::Transform* t = self();
    if (!t || t->position().y <= 0)
        CheckOnDead(false);
    else
        BtnHitJump();
}

// --- Shared steps of the damage intake.

bool CombatantController::acceptsHit() const {
    // A hit is refused once the fight is over, in the ACTIVE state, or when no health remains.
    if (phase() == GameState::After || _state == PlayerState::ACTIVE || Hp() <= 0) return false;
    const CombatantController* attacker = opponentController();
    // An attacker whose animator is stopped can't land a hit; a missing attacker doesn't block
    // one.
    return !attacker || attacker->GetAnimatorSpeed() > 0;
}

void CombatantController::hitReaction(bool push) {
    const plat::Transform* t = self();
    const IngameCanvasController* h = hub();
    // Goes straight to the knock-down, so unlike BtnHit it also restarts the fall of a body
    // already in a push or fall.
    if (t && t->position().y > 0 && push && _speciesDamage == Physics::SpeciesDamage::Skill) {
        ResetActionBoolIfActive(true);
        BtnHitJump();
        return;
    }
    ResetActionBoolIfActive((h && !h->IsNoZooming()) || _hitState != HitState::NORMAL);
    BtnHit(push ? 5 : pickHitVariant(_oldHit));
}

int CombatantController::pickHitVariant(int exclude) {
    int choices[4];
    int n = 0;
    // Excluding 2 leaves 1, 3 and 4. An exclusion outside 1 to 4, such as the 5 of a push, leaves
    // all four, so the pick relies on range leaving out its upper bound.
    for (int v = 1; v <= 4; ++v)
        if (v != exclude) choices[n++] = v;
    return choices[plat::Random::range(0, n)];
}

void CombatantController::shakeForHit(bool push, bool blocked) {
    IngameCanvasController* h = hub();
    if (!h) return;
    const bool skill = _speciesDamage == Physics::SpeciesDamage::Skill;
    // A blocked combo step doesn't shake the view; only a blocked skill does.
    if (blocked) {
        if (skill) h->Shake(push ? 1.f : 0.5f, push ? plat::Vector2{0.75f, 0.75f} : plat::Vector2{0.5f, 0.5f});
        return;
    }
    if (!skill)
        h->Shake(push ? 0.75f : 0.25f, push ? plat::Vector2{0.75f, 0.75f} : plat::Vector2{0.5f, 0.5f});
    else
        h->Shake(push ? 1.f : 0.5f, push ? plat::Vector2{1.f, 1.f} : plat::Vector2{0.5f, 0.5f});
}

void CombatantController::blockedHit(float damage) {
    // A block lets through 5% of the damage, but at least 1: 100 costs 5 and 10 costs 1. Blocking
    // can therefore still use up the last health, and then neither the Mp gain nor the sound
    // follows.
    Hp(Hp() - std::max(damage * 0.05f, 1.f));
    if (_callbackDefendOn) _callbackDefendOn();
    if (Hp() > 0) {
        Mp(Mp() + 1);
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundFX(audio->blocking, false);
    }
}

void CombatantController::afterUnblockedHit(float damage, bool push) {
    ++_hitsTaken;
    ResetDefaultBoolIfActive();
    SetAnimator(1);
    shakeForHit(push, false);
    // Half the damage taken comes back as Mp, at least 1: a hit of 30 gives 15.
    Mp(Mp() + std::max(damage * 0.5f, 1.f));
    AudioManager* audio = AudioManager::Instance();
    const CombatantController* attacker = opponentController();
    if (!audio || !attacker) return;
    const int step = attacker->Turn();
    // Later steps and skills play no combo or voice sound here.
    if (step > 4 || _speciesDamage != Physics::SpeciesDamage::Normal) return;
    // Clamped before the cast, because a negative value would wrap to a huge index. Steps 0 and 1
    // both use the first sound.
    const size_t index = static_cast<size_t>(std::max(step - 1, 0));
    if (index < audio->audioCombo.size()) audio->PlaySoundFX(audio->audioCombo[index], false);
    audio->PlaySoundFX(_sex == Sex::Male ? audio->hitMan : audio->hitFemale, false);
}

}  // namespace Base
