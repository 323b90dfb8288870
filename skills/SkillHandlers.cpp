/*
 * Plays one row of a skill's handler table for one clip event. Run checks the guard and picks the
 * function for the row's kind, which takes objects from the row's pools, places them and then
 * activates them or starts a tween. Damage travels two ways: Hit, Throw and the hitting Sweep
 * report it to the fight route, while bullets, launched orbs and spread balls carry it in their
 * collider. Nothing is stored here; what must last between events lives in the script as Pos,
 * Effect and SkillObject. Pos is shared by the handlers, so the order of its writes and reads
 * matters.
 */
#include "skills/SkillHandlers.h"

#include <cmath>

#include "core/AudioManager.h"
#include "fight/BallAuto.h"
#include "fight/BulletAuto.h"
#include "fight/physics/BasePhysicCollider.h"
#include "platform/app/Log.h"
#include "platform/app/Random.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "skills/ControllerAccess.h"
#include "skills/KeptCopy.h"
#include "skills/SkillScript.h"

namespace Base {

using Physics::BasePhysicCollider;
using Physics::SpeciesDamage;
using Physics::SpeciesPush;
using plat::Vector2;
using plat::Vector3;

namespace {

constexpr float kPi = 3.14159265358979f;

ControllerAccess::Route& fight() { return ControllerAccess::route(); }

Vector2 positionOf(const plat::GameObject& o) {
    const Vector3 p = o.transform().position();
    return {p.x, p.y};
}

// Depth is written as 0, so whatever z a pooled object had before, it lands on the plane of the
// fight.
void place(plat::GameObject& o, Vector2 at) { o.transform().setPosition({at.x, at.y, 0}); }

// Scaling::Keep matches neither test, and the object keeps the scale it came with.
void scale(const SkillScript& s, plat::GameObject& o, Scaling scaling) {
    if (scaling == Scaling::CasterXY) o.transform().setLocalScale(s.casterXYScale());
    if (scaling == Scaling::Caster) o.transform().setLocalScale(s.casterScale());
}

// Any number but 3 selects the skill 2 anchor. The result can be null, so callers check it.
plat::Transform* anchorOf(const SkillScript& s, int anchor) {
    return (anchor == 3 ? s.skill3TuLuc : s.skill2TuLuc).get();
}

// A child of -1 asks for the anchor itself, and an index past the last child falls back to it as
// well: with two children, orbs 0 and 1 get a child each and orb 2 sits on the anchor. Without an
// anchor the caster's own position serves.
Vector2 anchorPoint(const SkillScript& s, int anchor, int child) {
    plat::Transform* a = anchorOf(s, anchor);
    if (!a) return s.ownPosition();
    plat::Transform* t = (child >= 0 && child < a->childCount()) ? a->child(child) : a;
    const Vector3 p = t->position();
    return {p.x, p.y};
}

// Writes the share into the copy's collider and, when the row has a push rule, its push kind.
void arm(BasePhysicCollider* collider, const SkillHandler& row, float amount, int stt) {
    if (!collider) return;
    collider->Damage(amount);
    // PushRule::Collider leaves the kind the collider already has. Under the other rules both
    // outcomes are written, because a reused object may still hold the kind set by an earlier row.
    if (row.push != PushRule::Collider) collider->SetPush(row.pushes(stt) ? SpeciesPush::Push : SpeciesPush::UnPush);
}

void sendBall(plat::GameObject& ball, Vector2 target) {
    if (auto* mover = ball.getComponent<SkillCharacter::BallAuto>()) mover->SetMove(target);
}

void playShot() {
    AudioManager* audio = AudioManager::Instance();
    if (audio && audio->shot) audio->PlaySoundFX(audio->shot, false);
}

}  // namespace

// --- shared steps ----------------------------------------------------------------------------

float SkillHandlers::Amount(const SkillScript& s, const SkillHandler& row, int stt) {
    float base = 0;
    switch (row.base) {
        case DamageBase::None:
            // A row without a base deals nothing, even if it has a share.
            return 0;
        case DamageBase::Bullet:
            base = s.BulletDamage;
            break;
        case DamageBase::Skill2:
            base = s.Skill2Damage;
            break;
        case DamageBase::Skill3:
            base = s.Skill3Damage;
            break;
    }
    // A Skill2Damage of 200 with a share of 1/4 gives 50.
    return base * row.share(stt);
}

void SkillHandlers::TurnToward(plat::GameObject& object, Vector2 point) {
    const Vector2 d = point - positionOf(object);
    // atan2 measures from the x axis, but the object points along its local up axis, hence the 90
    // degrees taken off. A point straight above gives 90 - 90 = 0, and one straight to the right
    // gives 0 - 90 = -90. With no distance there is no angle, and the rotation is reset to 0. The
    // object must already be placed, since the angle starts from its current position.
    const float degrees = d.sqrMagnitude() > 0 ? std::atan2(d.y, d.x) * 180.f / kPi - 90.f : 0.f;
    object.transform().setEulerAngles({0, 0, degrees});
}

Vector2 SkillHandlers::Direction(Vector2 from, Vector2 to, float facing) {
    const Vector2 d = (to - from).normalized();
    // Coinciding points have no direction between them; the facing keeps a projectile from being
    // sent zero distance.
    return d.sqrMagnitude() > 0 ? d : Vector2{facing, 0};
}

// How much of the offset counts depends on the spot. AttackPoint takes its y alone, Opponent takes
// it as it stands, and Caster mirrors x with the facing: {2, 1} with a facing of -1 lands 2 to the
// left and 1 up. The remaining spots ignore it.
Vector2 SkillHandlers::SpotPoint(const SkillScript& s, Spot spot, Vector2 offset) {
    switch (spot) {
        case Spot::AttackPoint:
            return s.attackPoint() + Vector2{0, offset.y};
        case Spot::Chest:
            return s.chest();
        case Spot::Opponent:
            if (plat::Transform* o = s.opponent()) {
                const Vector3 p = o->position();
                return Vector2{p.x, p.y} + offset;
            }
            // Without an opponent the same offset is applied to the caster, so callers get a
            // usable point in either case.
            return s.ownPosition() + offset;
        case Spot::OpponentGround:
            if (plat::Transform* o = s.opponent()) return {o->position().x, 0};
            return {s.ownPosition().x, 0};
        case Spot::Caster:
            return s.ownPosition() + Vector2{s.facing() * offset.x, offset.y};
        case Spot::AtPos:
            // The point an earlier handler left behind, so such a row depends on what ran before
            // it.
            return s.Pos;
        case Spot::Anchor:
            // The row is not known here, so this spot means the skill 2 anchor itself, whatever
            // row.anchor says.
            return anchorPoint(s, 2, -1);
    }
    return s.ownPosition();
}

// No distance or contact is tested: a row that gets this far counts as a hit on the opponent's
// side.
void SkillHandlers::Damage(SkillScript& s, const SkillHandler& row, int stt) {
    ControllerAccess::Hit hit;
    hit.damage = Amount(s, row, stt);
    hit.push = row.pushes(stt);
    hit.critical = false;
    hit.species = SpeciesDamage::Skill;
    hit.mustFall = false;
    fight().AddDamage(s.opponentSide(), hit);
}

void SkillHandlers::ShowEffect(SkillScript& s, const SkillHandler& row, int stt, Vector2 at) {
    const SkillScript::RowPools& pools = s.poolsOf(row);
    // The special effect replaces the ordinary one for stt 0 and is never shown beside it. A row
    // without effectZero uses the ordinary effect for stt 0 too.
    const PoolerRef& pool = (stt == 0 && !row.effectZero.empty()) ? pools.effectZero : pools.effect;
    plat::GameObject* fx = pool.GetPooledObject().get();
    if (!fx) return;
    place(*fx, at);
    if (row.effectCasterScale) fx->transform().setLocalScale(s.casterScale());
    fx->setActive(true);
}

void SkillHandlers::Notify(SkillScript& s, AiNotice notice) {
    if (s.clanSkill != ClanSkill::Player || notice == AiNotice::None) return;
    // The route receives true for a Skill1 notice and false for Other.
    fight().AiCheckDefend(notice == AiNotice::Skill1, false);
}

// --- dispatch --------------------------------------------------------------------------------

void SkillHandlers::Run(SkillScript& s, const SkillHandler& row, int stt) {
    // Checked once, before a handler can touch Pos, a pool or the opponent.
    if (row.guarded() && !s.inSkill()) return;
    switch (row.kind) {
        case HandlerKind::Bullet:
            Bullet(s, row, stt);
            break;
        case HandlerKind::Charge:
            Charge(s, row);
            break;
        case HandlerKind::Hit:
            Hit(s, row, stt);
            break;
        case HandlerKind::Throw:
            Throw(s, row, stt);
            break;
        case HandlerKind::Aim:
            Aim(s, row);
            break;
        case HandlerKind::Visual:
            Visual(s, row);
            break;
        case HandlerKind::Sweep:
            Sweep(s, row, stt);
            break;
        case HandlerKind::Drop:
            Drop(s, row);
            break;
        case HandlerKind::Flight:
            Flight(s, row);
            break;
        case HandlerKind::Orb:
            // Both halves of the orb skill share one kind: a row with a count makes orbs, and one
            // without launches a single orb per event.
            if (row.orbCount > 0)
                MakeOrbs(s, row);
            else
                LaunchOrb(s, row, stt);
            break;
        case HandlerKind::Spread:
            Spread(s, row, stt);
            break;
    }
}

// --- the kinds -------------------------------------------------------------------------------

void SkillHandlers::Bullet(SkillScript& s, const SkillHandler& row, int stt) {
    plat::GameObject* bullet = s.poolsOf(row).object.GetPooledObject().get();
    if (!bullet) return;
    // Armed before activation, so the bullet never becomes active with the damage of its previous
    // use.
    arm(bullet->getComponent<BasePhysicCollider>(), row, Amount(s, row, stt), stt);
    const Vector2 at = SpotPoint(s, row.spot, row.offset);
    if (row.setsPos) s.Pos = at;
    place(*bullet, at);
    scale(s, *bullet, row.scaling);
    if (auto* mover = bullet->getComponent<BulletAuto>())
        mover->face = s.transform().localScale().x >= 0 ? BulletAuto::Face::Right : BulletAuto::Face::Left;
    bullet->setActive(true);
    Notify(s, row.notice);
    if (row.playShot) playShot();
}

void SkillHandlers::Charge(SkillScript& s, const SkillHandler& row) {
    plat::GameObject* fx = s.poolsOf(row).object.GetPooledObject().get();
    if (!fx) return;
    place(*fx, anchorPoint(s, row.anchor, -1));
    fx->transform().setLocalScale(s.casterScale());
    // The script keeps the handle, so the charge effect can still be reached after this event.
    s.Effect = KeptCopy::show(*fx);
    if (!row.drift) return;
    // Pos takes the end point at once, while the effect gets there 0.8 seconds later (0.3 waiting,
    // 0.5 moving). An effect at {3, 1} with a facing of -1 drifts to {2.75, 1.5}.
    s.Pos = positionOf(*fx) + Vector2{0.25f * s.facing(), 0.5f};
    plat::tween::move(fx->transform(), {s.Pos.x, s.Pos.y, 0}, 0.5f).setDelay(0.3f);
}

void SkillHandlers::Hit(SkillScript& s, const SkillHandler& row, int stt) {
    // Dealt first, so that a pool with nothing to give costs the visuals and not the damage.
    Damage(s, row, stt);
    // A damage-only hit (no effect, nothing beside it) leaves Pos where it was.
    if (row.effect.empty() && row.effectZero.empty() && row.extra == Extra::None) return;
    s.Pos = SpotPoint(s, row.effectSpot, row.offset);
    if (row.extra == Extra::Aim) {
        if (plat::GameObject* aimed = s.poolsOf(row).object.GetPooledObject().get()) {
            place(*aimed, s.attackPoint());
            TurnToward(*aimed, s.Pos);
            aimed->setActive(true);
        }
    }
    // Must come before the sweep, which overwrites Pos with the attack point.
    ShowEffect(s, row, stt, s.Pos);
    if (row.extra == Extra::Sweep) SweepAlongFacing(s, row);
}

void SkillHandlers::Throw(SkillScript& s, const SkillHandler& row, int stt) {
    plat::GameObject* thrown = s.poolsOf(row).object.GetPooledObject().get();
    if (!thrown) return;
    const Vector2 start = s.attackPoint();
    place(*thrown, start);
    scale(s, *thrown, row.scaling);
    // Set at launch and used again on landing, where the effect appears at whatever Pos holds by
    // then.
    s.Pos = s.chest();
    TurnToward(*thrown, s.Pos);
    KeptCopy kept = KeptCopy::show(*thrown);
    // The time grows with the distance, which keeps the speed constant: 8 units take 8 * 0.025 =
    // 0.2 seconds.
    const float seconds = Vector2::distance(start, s.Pos) * kThrowSecondsPerUnit;
    plat::Ref<SkillScript> self(&s);
    // The callback keeps the row's address and not a copy, so the table must outlive the tween.
    // Tables from SkillRows::of do, as they last as long as the process.
    const SkillHandler* r = &row;
    plat::tween::move(thrown->transform(), {s.Pos.x, s.Pos.y, 0}, seconds).onComplete([self, kept, r, stt] {
        // The arrival is not guarded: a throw in the air lands whatever became of its caster.
        kept.hide();
        SkillScript* caster = self.get();
        // The thrown object is hidden before this check, so it disappears even when its caster is
        // gone; damage and effect need the caster's values and are dropped.
        if (!caster) return;
        Damage(*caster, *r, stt);
        ShowEffect(*caster, *r, stt, caster->Pos);
    });
}

void SkillHandlers::Aim(SkillScript& s, const SkillHandler& row) {
    const Vector2 spawn = SpotPoint(s, row.spot, row.offset);
    // Written before the pool is asked, so later rows find the spawn point even if no object was
    // available.
    s.Pos = spawn;
    plat::GameObject* aimed = s.poolsOf(row).object.GetPooledObject().get();
    if (!aimed) return;
    place(*aimed, spawn);
    scale(s, *aimed, row.scaling);
    Vector2 target = s.chest();
    switch (row.aim) {
        case Aiming::OpponentPlus:
            target = SpotPoint(s, Spot::Opponent, {0, row.aimDy});
            break;
        case Aiming::Tilt:
            // One unit ahead and up to a quarter unit up or down, which tilts the object by at
            // most about 14 degrees from the horizontal.
            target = spawn + Vector2{s.facing(), plat::Random::range(-0.25f, 0.25f)};
            break;
        case Aiming::AtPos:
            target = s.Pos;
            break;
        case Aiming::None:
        case Aiming::Chest:
            break;
    }
    TurnToward(*aimed, target);
    aimed->setActive(true);
}

void SkillHandlers::Visual(SkillScript& s, const SkillHandler& row) {
    const Vector2 at = SpotPoint(s, row.spot, row.offset);
    if (row.setsPos) s.Pos = at;
    if (plat::GameObject* visual = s.poolsOf(row).object.GetPooledObject().get()) {
        place(*visual, at);
        scale(s, *visual, row.scaling);
        visual->setActive(true);
    }
    // Independent of the first object: either can be missing without stopping the other. This one
    // keeps its own scale.
    if (plat::GameObject* second = s.poolsOf(row).effect.GetPooledObject().get()) {
        place(*second, at);
        second->setActive(true);
    }
}

void SkillHandlers::SweepAlongFacing(SkillScript& s, const SkillHandler& row) {
    plat::GameObject* swept = s.poolsOf(row).object.GetPooledObject().get();
    if (!swept) return;
    // Read once at the start; the sweep does not follow a caster who moves during the tween.
    s.Pos = s.attackPoint();
    place(*swept, s.Pos);
    swept->transform().setLocalScale(s.casterXYScale());
    KeptCopy kept = KeptCopy::show(*swept);
    // The facing gives the side: a distance of 6 with a facing of -1 ends 6 units to the left. The
    // callback holds its own copy of the handle and needs neither script nor row.
    plat::tween::moveX(swept->transform(), s.Pos.x + row.distance * s.facing(), row.duration).onComplete([kept] {
        kept.hide();
    });
}

void SkillHandlers::Sweep(SkillScript& s, const SkillHandler& row, int stt) {
    SweepAlongFacing(s, row);
    // A plain sweep ends here, without damage or notice. The hitting variant goes on even if no
    // object could be swept, and moves Pos from the attack point to the chest.
    if (row.extra != Extra::Hit) return;
    Damage(s, row, stt);
    s.Pos = s.chest();
    ShowEffect(s, row, stt, s.Pos);
    Notify(s, AiNotice::Other);
}

void SkillHandlers::Flight(SkillScript& s, const SkillHandler& row) {
    plat::GameObject* flying = s.poolsOf(row).object.GetPooledObject().get();
    if (!flying) return;
    s.Pos = s.chest();
    // Starts at the caster's x but at the height of the attack point.
    const Vector2 start{s.ownPosition().x, s.attackPoint().y};
    place(*flying, start);
    scale(s, *flying, row.scaling);
    TurnToward(*flying, s.Pos);
    KeptCopy kept = KeptCopy::show(*flying);
    // The chest gives the direction and not the end: the path has the row's full length and may
    // stop short of the chest or run past it.
    const Vector2 end = start + Direction(start, s.Pos, s.facing()) * row.distance;
    plat::tween::move(flying->transform(), {end.x, end.y, 0}, row.duration).onComplete([kept] { kept.hide(); });
}

void SkillHandlers::Drop(SkillScript& s, const SkillHandler& row) {
    plat::Transform* target = s.opponent();
    if (!target) return;
    plat::GameObject* dropped = s.poolsOf(row).object.GetPooledObject().get();
    if (!dropped) return;
    const Vector2 ground{target->position().x, target->position().y};
    // With jitter the object starts up to 1 unit to either side and still ends on the target, so
    // it falls at a slant.
    const float shift = row.jitter ? plat::Random::range(-1.f, 1.f) : 0.f;
    const Vector2 start = ground + Vector2{shift, kDropHeight};
    // Pos becomes the landing point with jitter and the starting point, 10 units higher, without
    // it. Rows that place something at Pos afterwards rely on this difference.
    s.Pos = row.jitter ? ground : start;
    place(*dropped, start);
    KeptCopy kept = KeptCopy::show(*dropped);
    // The landing point was read at the start, so an opponent who moves away is not followed.
    plat::tween::move(dropped->transform(), {ground.x, ground.y, 0}, row.duration).onComplete([kept] { kept.hide(); });
}

void SkillHandlers::MakeOrbs(SkillScript& s, const SkillHandler& row) {
    const PoolerRef& pool = s.poolsOf(row).object;
    for (int i = 0; i < row.orbCount; ++i) {
        plat::GameObject* orb = pool.GetPooledObject().get();
        if (!orb) return;
        // A waiting orb hurts nobody: it carries no damage and no push until it is launched.
        if (auto* collider = orb->getComponent<BasePhysicCollider>()) {
            collider->Damage(0);
            collider->SetPush(SpeciesPush::UnPush);
        }
        place(*orb, anchorPoint(s, row.anchor, i));
        orb->transform().setLocalScale(s.casterScale());
        // Appended at the back, while LaunchOrb takes from the front: orbs leave in the order in
        // which they were made.
        s.SkillObject.push_back(KeptCopy::show(*orb));
    }
}

void SkillHandlers::LaunchOrb(SkillScript& s, const SkillHandler& row, int stt) {
    plat::Transform* anchor = anchorOf(s, row.anchor);
    // A replacement projectile starts from the anchor's child number stt, so that child must
    // exist. Checking before the queue is touched means an ignored launch uses up no orb. A sent
    // orb starts from where it already is and needs no anchor.
    if (!row.orbSend && (!anchor || stt < 0 || stt >= anchor->childCount())) {
        plat::Log::error(row.event, "(", stt, "): the anchor has no orb point ", stt, "; the launch is ignored");
        return;
    }
    // The oldest kept orb that is still shown and still ours; the ones that ended by themselves
    // (or were taken by someone else since) are dropped on the way.
    plat::GameObject* oldest = nullptr;
    KeptCopy kept;
    // Entries are removed as they are examined, so a hidden or lost orb is skipped for good. With
    // orbs A, B and C, of which A has ended, this launches B and leaves C.
    while (!s.SkillObject.empty() && !oldest) {
        kept = s.SkillObject.front();
        s.SkillObject.erase(s.SkillObject.begin());
        plat::GameObject* orb = kept.get();
        if (orb && orb->activeSelf()) oldest = orb;
    }
    if (!oldest) return;
    plat::GameObject* projectile = oldest;
    // Without orbSend the waiting orb is only a marker: it vanishes and a fresh projectile takes
    // over. The orb is spent even if the pool then has none to give.
    if (!row.orbSend) {
        kept.hide();
        projectile = s.poolsOf(row).object.GetPooledObject().get();
        if (!projectile) return;
    }
    // A sent orb has carried zero damage since MakeOrbs; this is where it becomes harmful.
    arm(projectile->getComponent<BasePhysicCollider>(), row, Amount(s, row, stt), stt);
    if (!row.orbSend) {
        place(*projectile, anchorPoint(s, row.anchor, stt));
        projectile->transform().setLocalScale(s.casterScale());
        projectile->setActive(true);
    }
    s.Pos = s.chest();
    // Read after placement, so that the path begins at the orb point.
    const Vector2 from = positionOf(*projectile);
    // The target lies 30 units away in the direction of the chest, not on the chest itself.
    sendBall(*projectile, from + Direction(from, s.Pos, s.facing()) * kOrbRange);
}

void SkillHandlers::Spread(SkillScript& s, const SkillHandler& row, int stt) {
    // Heights at one unit ahead, so the outer balls leave about 27 degrees above and below the
    // middle one.
    static constexpr float kHeights[] = {0.5f, -0.5f, 0.f};
    s.Pos = s.attackPoint();
    const PoolerRef& pool = s.poolsOf(row).object;
    for (float dy : kHeights) {
        plat::GameObject* ball = pool.GetPooledObject().get();
        // Leaves the loop and not the function, so the notice below goes out even with fewer than
        // three balls.
        if (!ball) break;
        // Each ball carries the row's full amount; it is not divided among the three.
        arm(ball->getComponent<BasePhysicCollider>(), row, Amount(s, row, stt), stt);
        place(*ball, s.Pos);
        ball->transform().setLocalScale(s.casterXYScale());
        const Vector2 aim = s.Pos + Vector2{s.facing(), dy};
        TurnToward(*ball, aim);
        ball->setActive(true);
        // The direction has unit length, so the three balls travel equally far: the upper one,
        // facing 1, ends about 17.9 across and 8.9 up.
        sendBall(*ball, s.Pos + Direction(s.Pos, aim, s.facing()) * kSpreadRange);
    }
    Notify(s, AiNotice::Other);
}

}  // namespace Base
