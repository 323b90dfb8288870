// The handler kinds, each run from a row of a test script's table, against pools of the real
// catalogue: where the object goes and how it is turned and scaled, what it carries, what the
// opponent takes, and the guard.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "fight/BallAuto.h"
#include "fight/BulletAuto.h"
#include "fight/physics/BasePhysicCollider.h"
#include "fight/poolers/DoctorStrangePooler.h"
#include "fight/poolers/ThorPooler.h"
#include "platform/core/Transform.h"
#include "skills/BaseForm1Skill.h"
#include "skills/PoolLookup.h"
#include "tests/skills/SkillFixture.h"

namespace {

using namespace Base;
using Base::Physics::BasePhysicCollider;
using Base::Physics::SpeciesDamage;
using Base::Physics::SpeciesPush;
using Base::Pooler::DoctorStrangePooler;
using Base::Pooler::ThorPooler;
using Other::PoolerManager::ObjectPoolerManager;
using plat::Vector2;
using plat::Vector3;

// Lets one table borrow pools from two heroes. Thor's pooler is asked first, so a field name found
// in both gives Thor's pool. A name found in neither still goes to Doctor Strange's lookup, so
// that lookup decides what an unknown name does.
PoolerRef findAnywhere(std::string_view field) {
    if (PoolLookup::has<ThorPooler>(field)) return PoolLookup::of<ThorPooler>(field);
    return PoolLookup::of<DoctorStrangePooler>(field);
}

// At least one row for each kind that does not need the second table, with offsets, shares and
// distances that the tests below repeat as plain numbers: change a row and its expectations have
// to follow. The table has static storage, which matters because scripts receive it as a span, a
// view that does not keep the rows alive.
constexpr SkillHandler kRows[] = {
    {.event = "Skill1",
     .kind = HandlerKind::Bullet,
     .pool = Own("skill1F1PlayerPooler"),
     .enemyPool = Own("skill1F1EnemyPooler"),
     .base = DamageBase::Bullet,
     .fraction = 1.f,
     .push = PushRule::Collider,
     .notice = AiNotice::Skill1},
    {.event = "Skill2",
     .takesStt = true,
     .kind = HandlerKind::Bullet,
     .pool = Own("skill1F3PlayerPooler"),
     .enemyPool = Own("skill1F3EnemyPooler"),
     .base = DamageBase::Skill2,
     .fraction = 1.f / 6.f,
     .push = PushRule::SttNonZero,
     .offset = {0, 0.25f},
     .notice = AiNotice::Other},
    {.event = "Skill2TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill2F3Pooler"), .anchor = 2},
    {.event = "Skill3TuLuc",
     .kind = HandlerKind::Charge,
     .pool = Own("tuLucSkill3F2Pooler"),
     .anchor = 3,
     .drift = true},
    {.event = "DamToTarget",
     .takesStt = true,
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill2F1Pooler"),
     .effectZero = Shared("effectHitPooler"),
     .base = DamageBase::Skill2,
     .fraction = 0.25f,
     .push = PushRule::SttNonZero},
    {.event = "DamToTarget1",
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill2F2Pooler"),
     .base = DamageBase::Skill2,
     .fraction = 1.f,
     .push = PushRule::Always,
     .effectSpot = Spot::Opponent,
     .effectCasterScale = true},
    {.event = "DamToTarget3",
     .takesStt = true,
     .kind = HandlerKind::Hit,
     .pool = Own("skill3F2Pooler"),
     .effect = Own("effectSkill3F2Pooler"),
     .base = DamageBase::Skill3,
     .fraction = 0.25f,
     .push = PushRule::SttNonZero,
     .distance = 10.f,
     .duration = 0.25f,
     .extra = Extra::Sweep},
    {.event = "DamToTargetPush",
     .kind = HandlerKind::Hit,
     .pool = Own("skill3F3Pooler"),
     .effect = Own("effectSkill3F3Pooler"),
     .base = DamageBase::Skill3,
     .fraction = 1.f,
     .push = PushRule::Always,
     .extra = Extra::Aim},
    {.event = "Skill2Instance",
     .kind = HandlerKind::Throw,
     .pool = Own("skill2F3Pooler"),
     .effect = Shared("effectHitPooler"),
     .base = DamageBase::Skill2,
     .fraction = 0.5f,
     .push = PushRule::Never},
    {.event = "Skill3Instance",
     .kind = HandlerKind::Aim,
     .pool = Own("skill3F1Pooler"),
     .spot = Spot::Caster,
     .offset = {0.75f, 1.75f},
     .scaling = Scaling::CasterXY,
     .aim = Aiming::OpponentPlus,
     .aimDy = 1.75f},
    {.event = "Skill3Effect",
     .kind = HandlerKind::Visual,
     .pool = Own("skill2F3Pooler"),
     .effect = Own("effectSkill3F1Pooler"),
     .spot = Spot::OpponentGround,
     .scaling = Scaling::Caster,
     .setsPos = true},
    {.event = "Skill3ToTarget",
     .kind = HandlerKind::Flight,
     .pool = Own("skill3F3Pooler"),
     .scaling = Scaling::Caster,
     .distance = 20.f,
     .duration = 1.f},
    {.event = "Skill3",
     .takesStt = true,
     .kind = HandlerKind::Sweep,
     .pool = Own("skill3F2Pooler"),
     .effect = Own("effectSkill2F3Pooler"),
     .base = DamageBase::Skill3,
     .fraction = 0.25f,
     .push = PushRule::Never,
     .distance = 20.f,
     .duration = 1.f,
     .extra = Extra::Hit},
};

// Drops and orbs and the spread live in a second table, so that the same event names can
// carry other kinds.
constexpr SkillHandler kMoreRows[] = {
    {.event = "Skill2Instance", .kind = HandlerKind::Drop, .pool = Own("skill3F1Pooler"), .duration = 0.4f},
    {.event = "Skill3Instance",
     .kind = HandlerKind::Drop,
     .pool = Own("skill3F1Pooler"),
     .duration = 0.25f,
     .jitter = true},
    {.event = "Skill2TuLuc", .kind = HandlerKind::Orb, .pool = Own("tuLucSkill2F2Pooler"), .anchor = 2, .orbCount = 3},
    {.event = "Skill2",
     .takesStt = true,
     .kind = HandlerKind::Orb,
     .pool = Own("skill2F2PlayerPooler"),
     .enemyPool = Own("skill2F2EnemyPooler"),
     .base = DamageBase::Skill2,
     .fraction = 1.f / 3.f,
     .push = PushRule::SttAtLeast,
     .pushFrom = 2,
     .anchor = 2},
    {.event = "Skill3TuLuc",
     .kind = HandlerKind::Orb,
     .pool = Own("skill3F3PlayerPooler"),
     .enemyPool = Own("skill3F3EnemyPooler"),
     .anchor = 3,
     .orbCount = 6},
    {.event = "Skill3",
     .takesStt = true,
     .kind = HandlerKind::Orb,
     .base = DamageBase::Skill3,
     .fraction = 1.f / 6.f,
     .push = PushRule::SttAtLeast,
     .pushFrom = 5,
     .anchor = 3,
     .orbSend = true},
    {.event = "DamToTarget",
     .kind = HandlerKind::Spread,
     .pool = Own("skill2F2PlayerPooler"),
     .enemyPool = Own("skill2F2EnemyPooler"),
     .base = DamageBase::Skill2,
     .fraction = 1.f / 3.f,
     .push = PushRule::Collider},
};

// A bare form script whose behaviour comes entirely from the rows it is given, so the same class
// can run either table.
class KindScript : public Characters::BaseForm1Skill {
public:
    // The rows are viewed through a span, not owned by it, so a caller must pass a table that
    // lives at least as long as the script. Both tables here are global constants.
    explicit KindScript(std::span<const SkillHandler> rows) : BaseForm1Skill(rows, &findAnywhere) {}
    void ChildLoadReference() override { SetAnchors(6); }
};

class HandlerKindsTest : public skilltest::SkillFixture {
protected:
    // Makes the caster and puts its side in SKILL, because guarded kinds ignore their events in
    // any other state. Tests of the guard, or of an interruption, change the state after this
    // call. The opponent is placed before it throughout this file.
    KindScript& caster(ClanSkill side, Vector2 at, float facing, std::span<const SkillHandler> rows = kRows) {
        KindScript& s =
            form<KindScript>(CharacterState::ThorForm1, side, at, facing,
                             [rows](plat::GameObject& f) -> KindScript& { return f.addComponent<KindScript>(rows); });
        fight().side(side).state = PlayerState::SKILL;
        return s;
    }
    // Drops the depth, which no placement check here depends on.
    static Vector2 at(const plat::GameObject* o) {
        const Vector3 p = o->transform().position();
        return {p.x, p.y};
    }
    static PoolerRef pool(std::string_view field) { return findAnywhere(field); }
    // Takes a pointer to member, so a misspelt shared pool fails to compile, unlike the string
    // names that pool() accepts.
    static PoolerRef shared(PoolerRef ObjectPoolerManager::*field) { return ObjectPoolerManager::Instance()->*field; }
};

// Compares each axis by itself with a small tolerance, since the expected points come out of
// normalised directions and rounded sums.
void expectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

TEST_F(HandlerKindsTest, BulletsTakeTheirSidesPoolAndFlyTheWayTheCasterFaces) {
    struct Case {
        ClanSkill side;
        float facing;
        int stt;
        const char* event;
        const char* pool;
        Vector2 spot;
        BulletAuto::Face face;
        SpeciesPush push;
        int notices;
    };
    // The attack point is 1.5 ahead of the caster and 1.2 up, so it flips to x = -1.5 when facing
    // left. Skill2 adds its offset of 0.25 to the height: 1.2 + 0.25 = 1.45. The two Skill2 rows
    // differ in number as well as facing: 0 must not push and 1 must.
    const Case cases[] = {
        {ClanSkill::Player,
         1,
         0,
         "Skill1",
         "skill1F1PlayerPooler",
         {1.5f, 1.2f},
         BulletAuto::Face::Right,
         SpeciesPush::Push,
         1},
        {ClanSkill::Enemy,
         -1,
         0,
         "Skill1",
         "skill1F1EnemyPooler",
         {-1.5f, 1.2f},
         BulletAuto::Face::Left,
         SpeciesPush::Push,
         0},
        {ClanSkill::Player,
         1,
         0,
         "Skill2",
         "skill1F3PlayerPooler",
         {1.5f, 1.45f},
         BulletAuto::Face::Right,
         SpeciesPush::UnPush,
         1},
        {ClanSkill::Player,
         -1,
         1,
         "Skill2",
         "skill1F3PlayerPooler",
         {-1.5f, 1.45f},
         BulletAuto::Face::Left,
         SpeciesPush::Push,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " stt " + std::to_string(c.stt));
        // Starts each case from a clean fight, without which the counts of notices and the search
        // for an active copy would include the previous case.
        nextCase();
        opponent(ControllerAccess::opponentOf(c.side), {6, 0});
        KindScript& s = caster(c.side, {0, 0}, c.facing);
        s.fire(c.event, c.stt);
        plat::GameObject* bullet = activeCopy(pool(c.pool));
        ASSERT_NE(bullet, nullptr);
        expectNear(at(bullet), c.spot, "spawn");
        // The mirror image comes from a negative x scale, not from a rotation.
        EXPECT_EQ(bullet->transform().localScale(), (Vector3{c.facing, 1, 1}));
        auto* mover = bullet->getComponent<BulletAuto>();
        ASSERT_NE(mover, nullptr);
        EXPECT_EQ(mover->face, c.face);
        auto* collider = bullet->getComponent<BasePhysicCollider>();
        ASSERT_NE(collider, nullptr);
        // Skill1 carries the whole bullet damage; Skill2 carries a sixth, so 60 would give 10 for
        // each bullet.
        const float expected = std::string(c.event) == "Skill1" ? s.BulletDamage : s.Skill2Damage / 6.f;
        EXPECT_FLOAT_EQ(collider->Damage(), expected);
        EXPECT_EQ(collider->speciesPush(), c.push);
        // The enemy's Skill1 uses the same row as the player's, notice included, yet expects 0:
        // the side decides whether the AI is warned.
        EXPECT_EQ(static_cast<int>(fight().notices.size()), c.notices);
        if (c.notices) {
            // The flag in a notice tells Skill1 apart from the other skills.
            EXPECT_EQ(fight().notices[0].first, std::string(c.event) == "Skill1");
        }
        EXPECT_TRUE(fight().damage.empty()) << "a bullet hurts by its collider, not by the script";
    }
}

TEST_F(HandlerKindsTest, HitsDamageByShareAndPushRuleAndShowTheirEffect) {
    struct Case {
        const char* event;
        int stt;
        float share;
        DamageBase base;
        bool push;
        const char* effect;  // empty: the shared spark
        Vector2 effectAt;
    };
    // With the opponent's feet at (4, 0) its chest is (4, 1.5), where most effects go;
    // DamToTarget1 asks for Spot::Opponent and gets the feet. Number 0 of DamToTarget takes the
    // effectZero spark and does not push, while 1 and 2 act alike, so the rule is "not zero" and
    // not "equal to one".
    const Case cases[] = {
        {"DamToTarget", 0, 0.25f, DamageBase::Skill2, false, "", {4, 1.5f}},
        {"DamToTarget", 1, 0.25f, DamageBase::Skill2, true, "effectSkill2F1Pooler", {4, 1.5f}},
        {"DamToTarget", 2, 0.25f, DamageBase::Skill2, true, "effectSkill2F1Pooler", {4, 1.5f}},
        {"DamToTarget1", 0, 1.f, DamageBase::Skill2, true, "effectSkill2F2Pooler", {4, 0}},
        {"DamToTarget3", 0, 0.25f, DamageBase::Skill3, false, "effectSkill3F2Pooler", {4, 1.5f}},
        {"DamToTargetPush", 0, 1.f, DamageBase::Skill3, true, "effectSkill3F3Pooler", {4, 1.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " stt " + std::to_string(c.stt));
        nextCase();
        opponent(ClanSkill::Enemy, {4, 0});
        // The caster looks away from the opponent on purpose. A hit lands whatever the facing or
        // the distance, and the mirrored side shows up where a result does depend on facing, as in
        // the wave's start at x = -1.5.
        KindScript& s = caster(ClanSkill::Player, {0, 0}, -1);
        s.fire(c.event, c.stt);
        ASSERT_EQ(fight().damage.size(), 1u);
        const auto& d = fight().damage[0];
        EXPECT_EQ(d.victim, ClanSkill::Enemy);
        const float base = c.base == DamageBase::Skill2 ? s.Skill2Damage : s.Skill3Damage;
        EXPECT_FLOAT_EQ(d.hit.damage, base * c.share);
        EXPECT_EQ(d.hit.push, c.push);
        EXPECT_EQ(d.hit.species, SpeciesDamage::Skill);
        EXPECT_FALSE(d.hit.mustFall);
        EXPECT_FALSE(d.hit.critical);
        // Looks at the first character, so an empty string selects the shared spark.
        const PoolerRef fxPool = *c.effect ? pool(c.effect) : shared(&ObjectPoolerManager::effectHitPooler);
        plat::GameObject* fx = activeCopy(fxPool);
        ASSERT_NE(fx, nullptr);
        expectNear(at(fx), c.effectAt, "effect");
        // A hit that sweeps leaves Pos at the attack point its wave starts from.
        expectNear(s.Pos, std::string(c.event) == "DamToTarget3" ? Vector2{-1.5f, 1.2f} : c.effectAt, "Pos");
        if (std::string(c.event) == "DamToTarget1") {
            // This row sets effectCasterScale, so its effect is mirrored together with the caster.
            EXPECT_EQ(fx->transform().localScale(), (Vector3{-1, 1, 1}));
        }
        // A plain hit does not warn the AI even from the player's side, unlike the bullets above.
        EXPECT_TRUE(fight().notices.empty());
    }
}

TEST_F(HandlerKindsTest, HitWithSweepSendsAWaveAheadThatEndsByItself) {
    opponent(ClanSkill::Enemy, {4, 0});
    KindScript& s = caster(ClanSkill::Player, {0, 0}, 1);
    s.fire("DamToTarget3", 1);
    plat::GameObject* wave = activeCopy(pool("skill3F2Pooler"));
    ASSERT_NE(wave, nullptr);
    expectNear(s.Pos, {1.5f, 1.2f}, "Pos is the attack point");
    fight().player.state = PlayerState::HIT;  // interrupted: the wave still runs to its end
    // Slightly longer than the row's 0.25 seconds, so that the wave has surely ended.
    driver().runFor(0.3f);
    EXPECT_FALSE(wave->activeSelf());
    // Start plus distance: 1.5 + 10 = 11.5. Hiding the object does not move it, so its last
    // position can still be read.
    EXPECT_NEAR(wave->transform().position().x, 11.5f, 1e-3f);
    // The single entry is the hit made when the event fired; 10 units of travel past the opponent
    // at x = 4 add no second one.
    EXPECT_EQ(fight().damage.size(), 1u) << "the wave deals nothing itself";
}

TEST_F(HandlerKindsTest, HitWithAimTurnsItsObjectAtTheChestBeforeTheEffect) {
    opponent(ClanSkill::Enemy, {4, 0});
    KindScript& s = caster(ClanSkill::Player, {0, 0}, 1);
    s.fire("DamToTargetPush");
    plat::GameObject* bolt = activeCopy(pool("skill3F3Pooler"));
    ASSERT_NE(bolt, nullptr);
    expectNear(at(bolt), {1.5f, 1.2f}, "at the attack point");
    // From the attack point to the chest is (2.5, 0.3), an angle of about 6.84 degrees.
    const Vector2 d = Vector2{4, 1.5f} - Vector2{1.5f, 1.2f};
    // The object's up axis is what points at the target, hence the 90 degrees taken off: 6.84 - 90
    // = -83.16.
    EXPECT_NEAR(bolt->transform().eulerAngles().z, std::atan2(d.y, d.x) * 180.f / 3.14159265f - 90.f, 1e-3f);
    EXPECT_EQ(bolt->transform().localScale(), (Vector3{1, 1, 1})) << "scale untouched";
}

TEST_F(HandlerKindsTest, ThrowLandsWherePosPointedAndDealsItsDamageEvenAfterAnInterruption) {
    opponent(ClanSkill::Enemy, {5.5f, 0});
    KindScript& s = caster(ClanSkill::Player, {0, 0}, 1);
    s.fire("Skill2Instance");
    plat::GameObject* shield = activeCopy(pool("skill2F3Pooler"));
    ASSERT_NE(shield, nullptr);
    // Nothing may be dealt at the throw itself, or the opponent would be hurt twice.
    EXPECT_TRUE(fight().damage.empty()) << "the damage is the arrival's";
    expectNear(s.Pos, {5.5f, 1.5f}, "Pos is the chest");
    // Once thrown, the object no longer depends on the caster: neither the flight nor the damage
    // on arrival checks for SKILL again.
    fight().player.state = PlayerState::HIT;
    fight().enemy.combatant->setPosition({9, 0, 0});  // the opponent moves away; the throw does not follow
    // Flight time grows with distance at 0.025 seconds a unit. The throw covers (4, 0.3), about
    // 4.01 units, and so takes about 0.1 seconds.
    const float flight = Vector2::distance({1.5f, 1.2f}, {5.5f, 1.5f}) * 0.025f;
    driver().runFor(flight + 0.05f);
    EXPECT_FALSE(shield->activeSelf());
    // The opponent is at x = 9 by now and still takes the damage: the arrival hurts without
    // testing whether anyone stands there.
    ASSERT_EQ(fight().damage.size(), 1u);
    EXPECT_FLOAT_EQ(fight().damage[0].hit.damage, s.Skill2Damage * 0.5f);
    EXPECT_FALSE(fight().damage[0].hit.push);
    plat::GameObject* spark = activeCopy(shared(&ObjectPoolerManager::effectHitPooler));
    ASSERT_NE(spark, nullptr);
    expectNear(at(spark), {5.5f, 1.5f}, "the arrival effect at Pos as it is then");
}

TEST_F(HandlerKindsTest, PlacementKindsPutTheirObjectsAndDealNothing) {
    struct Case {
        const char* event;
        float facing;
        const char* pool;
        Vector2 spot;
        Vector3 scale;
        float turn;  // degrees about the view axis
    };
    // Keep the Skill3Effect case last, as the check after the loop looks for the second effect it
    // leaves behind. A turn of -90 points the up axis level to the right. It is the same for both
    // facings because the opponent is on the right either way, and level because offset and aimDy
    // are both 1.75.
    const Case cases[] = {
        // the aim: beside the caster, turned toward the opponent at the same lift (level)
        {"Skill3Instance", 1, "skill3F1Pooler", {0.75f, 1.75f}, {1, 1, 1}, -90.f},
        {"Skill3Instance", -1, "skill3F1Pooler", {-0.75f, 1.75f}, {-1, 1, 1}, -90.f},
        // the visual at the opponent's x on the ground line, with the caster's scale
        {"Skill3Effect", -1, "skill2F3Pooler", {4, 0}, {-1, 1, 1}, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " facing " + std::to_string(c.facing));
        nextCase();
        // Both fighters stand 0.5 above the ground, which tells a spot that follows a fighter's
        // height from one that stays on the ground line.
        opponent(ClanSkill::Enemy, {4, 0.5f});
        KindScript& s = caster(ClanSkill::Player, {0, 0.5f}, c.facing);
        s.fire(c.event);
        plat::GameObject* o = activeCopy(pool(c.pool));
        ASSERT_NE(o, nullptr);
        // The aim rises with its caster, so 0.5 is added: 1.75 becomes 2.25. The ground visual
        // stays at height 0.
        expectNear(at(o), c.spot + (std::string(c.event) == "Skill3Effect" ? Vector2{} : Vector2{0, 0.5f}), "spot");
        EXPECT_EQ(o->transform().localScale(), c.scale);
        EXPECT_NEAR(o->transform().eulerAngles().z, c.turn, 1e-3f);
        EXPECT_TRUE(fight().damage.empty());
    }
    // The visual writes its point to Pos and shows its second effect there.
    EXPECT_NE(activeCopy(pool("effectSkill3F1Pooler")), nullptr);
}

TEST_F(HandlerKindsTest, SweepWithHitAndFlightMoveTheirVisualsAndHideThemAtTheEnd) {
    // Feet at 1.2 put the chest at 1.2 + 1.5 = 2.7, so the flight below has to climb and a purely
    // level one would fail.
    opponent(ClanSkill::Enemy, {4, 1.2f});
    KindScript& s = caster(ClanSkill::Player, {0, 0}, 1);
    s.fire("Skill3", 0);
    plat::GameObject* swept = activeCopy(pool("skill3F2Pooler"));
    ASSERT_NE(swept, nullptr);
    // A sweep with Extra::Hit deals its damage when the event fires, before the object has moved.
    ASSERT_EQ(fight().damage.size(), 1u);
    EXPECT_FLOAT_EQ(fight().damage[0].hit.damage, s.Skill3Damage * 0.25f);
    EXPECT_EQ(fight().notices.size(), 1u) << "a player-side sweep with a hit warns the AI";
    s.fire("Skill3ToTarget");
    plat::GameObject* flying = activeCopy(pool("skill3F3Pooler"));
    ASSERT_NE(flying, nullptr);
    expectNear(at(flying), {0, 1.2f}, "a flight starts at the caster's x, the attack point's height");
    // Both movements last 1 second and the second starts in the same frame as the first, so one
    // run finishes the two.
    driver().runFor(1.05f);
    EXPECT_FALSE(swept->activeSelf());
    // The attack point's x plus the row's distance: 1.5 + 20.
    EXPECT_NEAR(swept->transform().position().x, 21.5f, 1e-3f);
    EXPECT_FALSE(flying->activeSelf());
    // The line (4, 1.5) is about 4.27 long, giving a direction of roughly (0.936, 0.351). Twenty
    // units along it from (0, 1.2) end near (18.73, 8.22), well beyond the opponent.
    const Vector2 dir = (Vector2{4, 2.7f} - Vector2{0, 1.2f}).normalized();
    expectNear(at(flying), Vector2{0, 1.2f} + dir * 20.f, "20 units toward the chest");
}

TEST_F(HandlerKindsTest, DropsFallFromTenAboveOntoWhereTheOpponentStood) {
    opponent(ClanSkill::Enemy, {3, 0});
    KindScript& s = caster(ClanSkill::Player, {0, 0}, 1, kMoreRows);
    s.fire("Skill2Instance");
    plat::GameObject* drop = activeCopy(pool("skill3F1Pooler"));
    ASSERT_NE(drop, nullptr);
    expectNear(at(drop), {3, 10}, "start");
    expectNear(s.Pos, {3, 10}, "Pos is the start point");
    // The landing point was fixed when the drop was made, so it must still come down at x = 3.
    fight().enemy.combatant->setPosition({6, 0, 0});
    fight().player.state = PlayerState::IDLE;  // the landing is not guarded
    driver().runFor(0.45f);
    EXPECT_FALSE(drop->activeSelf());
    expectNear(at(drop), {3, 0}, "lands where the opponent was");

    // The guard applies to making a drop, so the state has to go back to SKILL before the second
    // one.
    fight().player.state = PlayerState::SKILL;
    s.fire("Skill3Instance");
    // The first drop is hidden by now, so the active copy is the new one although both rows share
    // a pool.
    drop = activeCopy(pool("skill3F1Pooler"));
    ASSERT_NE(drop, nullptr);
    // The jitter shifts the start by at most 1 to either side of the opponent, now at x = 6. The
    // offset is random, so only the range can be checked.
    EXPECT_GE(at(drop).x, 5.f);
    EXPECT_LE(at(drop).x, 7.f);
    EXPECT_FLOAT_EQ(at(drop).y, 10.f);
    // The two variants leave different things in Pos: the plain drop its start point 10 units up,
    // this one the opponent's own place. Code that reads Pos afterwards has to know which one ran.
    expectNear(s.Pos, {6, 0}, "the jitter variant leaves Pos at the opponent");
    EXPECT_TRUE(fight().damage.empty());
}

TEST_F(HandlerKindsTest, OrbsAreKeptAtTheAnchorAndLaunchedOnePerEvent) {
    opponent(ClanSkill::Enemy, {6, 0});
    KindScript& s = caster(ClanSkill::Player, {0, 0}, 1, kMoreRows);
    fight().player.state = PlayerState::IDLE;  // making orbs is not guarded
    s.fire("Skill2TuLuc");
    ASSERT_EQ(s.SkillObject.size(), 3u);
    // Effect is what a charge sets, so orbs made by a TuLuc event are reached through SkillObject
    // alone.
    EXPECT_FALSE(s.Effect.isSet()) << "orbs are not the charge effect";
    plat::Transform* anchor = s.skill2TuLuc.get();
    for (int i = 0; i < 3; ++i) {
        const Vector3 p = anchor->child(i)->position();
        expectNear(at(s.SkillObject[static_cast<size_t>(i)].remembered()), {p.x, p.y}, "orb point");
    }
    // Fired while still IDLE. Making orbs was allowed in that state, but launching them is not.
    s.fire("Skill2", 0);
    EXPECT_EQ(activeCopies(pool("tuLucSkill2F2Pooler")), 3) << "guarded: nothing outside SKILL";
    EXPECT_EQ(activeCopies(pool("skill2F2PlayerPooler")), 0);
    fight().player.state = PlayerState::SKILL;
    for (int stt = 0; stt < 3; ++stt) {
        SCOPED_TRACE(stt);
        plat::GameObject* oldest = s.SkillObject.front().remembered();
        s.fire("Skill2", stt);
        EXPECT_FALSE(oldest->activeSelf()) << "the replace variant hides the orb";
        // One entry goes with each launch: 2, 1 and then 0 are left.
        EXPECT_EQ(s.SkillObject.size(), static_cast<size_t>(2 - stt));
        plat::GameObject* ball = activeCopy(pool("skill2F2PlayerPooler"), 0);
        ASSERT_NE(ball, nullptr);
        auto* collider = ball->getComponent<BasePhysicCollider>();
        EXPECT_FLOAT_EQ(collider->Damage(), s.Skill2Damage / 3.f);
        EXPECT_EQ(collider->speciesPush(), stt >= 2 ? SpeciesPush::Push : SpeciesPush::UnPush);
        auto* mover = ball->getComponent<SkillCharacter::BallAuto>();
        ASSERT_TRUE(mover->isMoving());
        // No frame has run, so the ball is still where it started and its position can serve as
        // the origin of the target.
        const Vector2 from = at(ball);
        expectNear(mover->target(), from + (Vector2{6, 1.5f} - from).normalized() * 30.f, "30 units toward the chest");
        // Frees the pool of active copies, so that index 0 in the next pass is the newly launched
        // ball.
        ball->setActive(false);
    }
    s.fire("Skill2", 0);
    EXPECT_EQ(activeCopies(pool("skill2F2PlayerPooler")), 0) << "no orb kept: nothing happens";
}

TEST_F(HandlerKindsTest, SentOrbsFlyThemselvesAndAResetLosesThemAll) {
    opponent(ClanSkill::Enemy, {6, 0});
    KindScript& s = caster(ClanSkill::Player, {0, 0}, 1, kMoreRows);
    s.fire("Skill3TuLuc");
    ASSERT_EQ(s.SkillObject.size(), 6u);
    plat::GameObject* first = s.SkillObject.front().remembered();
    // The launch row has no pool, so there is nothing to put in the orb's place.
    s.fire("Skill3", 0);
    EXPECT_TRUE(first->activeSelf()) << "the send variant fires the orb itself";
    EXPECT_TRUE(first->getComponent<SkillCharacter::BallAuto>()->isMoving());
    EXPECT_EQ(first->getComponent<BasePhysicCollider>()->speciesPush(), SpeciesPush::UnPush);
    // A launched orb has left SkillObject, so the reset cannot reach it. That is why 1 of the 6
    // stays active below.
    s.CallBackReset();
    EXPECT_TRUE(s.SkillObject.empty());
    EXPECT_EQ(activeCopies(pool("skill3F3PlayerPooler")), 1) << "the five kept orbs are hidden, the sent one flies on";
    // Number 5 is still a valid orb point, but the list is empty, so the launch has nothing to
    // send and must not make a new orb.
    s.fire("Skill3", 5);
    EXPECT_EQ(activeCopies(pool("skill3F3PlayerPooler")), 1);
}

TEST_F(HandlerKindsTest, SpreadFansThreeBallsAndGrowsAPoolOfOne) {
    opponent(ClanSkill::Enemy, {6, 0});
    KindScript& s = caster(ClanSkill::Player, {0, 0}, -1, kMoreRows);
    ObjectPooler* balls = pool("skill2F2PlayerPooler").get();
    // Taken before the event, as the spread may add objects to the pool.
    const size_t before = balls->pooledObjects().size();
    s.fire("DamToTarget");
    EXPECT_EQ(activeCopies(pool("skill2F2PlayerPooler")), 3);
    // Three balls are out at once, so the pool must hold at least three, and it must not have
    // shrunk if it already held more.
    EXPECT_GE(balls->pooledObjects().size(), std::max<size_t>(before, 3));
    // In the order the balls are taken from the pool: upward, downward, straight. The checks go by
    // copy index, so another firing order would fail here.
    const float heights[] = {0.5f, -0.5f, 0.f};
    for (int k = 0; k < 3; ++k) {
        plat::GameObject* ball = activeCopy(pool("skill2F2PlayerPooler"), k);
        ASSERT_NE(ball, nullptr);
        EXPECT_FLOAT_EQ(ball->getComponent<BasePhysicCollider>()->Damage(), s.Skill2Damage / 3.f);
        // The facing supplies the x of -1. The first ball's (-1, 0.5) becomes about (-0.894,
        // 0.447), and 20 units from (-1.5, 1.2) lead to about (-19.39, 10.14). Normalising keeps
        // all three paths equally long.
        const Vector2 dir = Vector2{-1, heights[k]}.normalized();
        expectNear(ball->getComponent<SkillCharacter::BallAuto>()->target(), Vector2{-1.5f, 1.2f} + dir * 20.f, "fan");
    }
    // One warning for the whole fan, not one for each ball.
    EXPECT_EQ(fight().notices.size(), 1u);
}

TEST_F(HandlerKindsTest, ChargesShowAtTheirAnchorWithoutTheGuardAndDrift) {
    opponent(ClanSkill::Enemy, {6, 0});
    KindScript& s = caster(ClanSkill::Player, {0, 0}, -1);
    // An opponent's hit must not keep a charge from showing, since charge rows have no guard. The
    // same state would silence a hit or a bullet.
    fight().player.state = PlayerState::HIT;
    s.fire("Skill2TuLuc");
    plat::GameObject* first = s.Effect.get();
    ASSERT_NE(first, nullptr);
    const Vector3 anchor = s.skill2TuLuc->position();
    expectNear(at(first), {anchor.x, anchor.y}, "at the anchor");
    EXPECT_EQ(first->transform().localScale(), (Vector3{-1, 1, 1}));
    // Effect holds a single object, so the second charge takes the first one's place there.
    // SkillStopTuLuc works through Effect and can no longer reach the first.
    s.fire("Skill2TuLuc");
    EXPECT_NE(s.Effect.get(), first);
    s.SkillStopTuLuc();
    EXPECT_TRUE(first->activeSelf()) << "a charge fired twice leaves the first effect shown";
    EXPECT_EQ(fight().calls.back(), "FogUnActive");

    s.fire("Skill3TuLuc");
    plat::GameObject* drifting = s.Effect.get();
    ASSERT_NE(drifting, nullptr);
    const Vector2 start = at(drifting);
    // Shorter than the delay before the drift, so the effect must not have moved.
    driver().runFor(0.25f);
    expectNear(at(drifting), start, "waits 0.3 s");
    // Brings the total to 0.85 seconds, by which time the whole shift of (-0.25, 0.5) must be
    // complete.
    driver().runFor(0.6f);
    expectNear(at(drifting), start + Vector2{-0.25f, 0.5f}, "then drifts back and up");
}

TEST_F(HandlerKindsTest, OutsideSkillEveryGuardedKindDoesNothing) {
    opponent(ClanSkill::Enemy, {4, 0});
    KindScript& s = caster(ClanSkill::Player, {0, 0}, 1);
    // Copied before the events, because several of these kinds write Pos and a stray write is the
    // easiest trace to miss.
    const plat::Vector2 pos = s.Pos;
    for (PlayerState state : {PlayerState::IDLE, PlayerState::ATTACK, PlayerState::HIT, PlayerState::DEAD}) {
        fight().player.state = state;
        for (const SkillHandler& row : kRows) {
            // Rows without a guard, such as the two charges, are meant to work in these states and
            // would spoil the checks below.
            if (!row.guarded()) continue;
            SCOPED_TRACE(std::string(row.event));
            // A number other than 0 takes the branch that pushes and shows the row's own effect,
            // so a leaking guard would leave more to find.
            s.fire(row.event, 1);
        }
    }
    // Checked once after all states: nothing is cleared in between, so a single leak in any of
    // them is still visible here.
    EXPECT_TRUE(fight().damage.empty());
    EXPECT_TRUE(fight().notices.empty());
    EXPECT_EQ(s.Pos, pos) << "no field written";
    for (const char* p : {"skill1F1PlayerPooler", "skill1F3PlayerPooler", "skill3F2Pooler", "skill2F3Pooler",
                          "skill3F1Pooler", "skill3F3Pooler", "effectSkill2F1Pooler"})
        EXPECT_EQ(activeCopies(pool(p)), 0) << p;
}

TEST_F(HandlerKindsTest, EnemySideHandlersHurtThePlayerAndWarnNobody) {
    opponent(ClanSkill::Player, {-4, 0});
    KindScript& s = caster(ClanSkill::Enemy, {0, 0}, -1);
    // This row names both an enemy pool and a notice; the checks below expect the first to be used
    // and the second to be dropped for this side.
    s.fire("Skill1");
    s.fire("DamToTarget", 1);
    // The bullet adds no entry of its own, so the one here is from DamToTarget.
    ASSERT_EQ(fight().damage.size(), 1u);
    EXPECT_EQ(fight().damage[0].victim, ClanSkill::Player);
    // The player's feet are at (-4, 0) and the chest is 1.5 higher, the same rule as for an enemy.
    expectNear(s.Pos, {-4, 1.5f}, "the player's chest");
    EXPECT_TRUE(fight().notices.empty());
    EXPECT_NE(activeCopy(pool("skill1F1EnemyPooler")), nullptr);
}

}  // namespace
