/*
 * Checks how bullets, balls and particle effects turn physics contacts into damage, impact effects
 * and their own disappearance. Each test places tagged objects in its own engine process,
 * activates them and runs frames. The colliders report hits through DamageRouting, where a
 * recording route stands in for the fight, so the tests read victims and hit flags without any
 * controllers. Impact effects come from the pools that the effect catalogue registers, and are
 * found by looking for active pooled copies. The route must be set before anything is activated
 * and cleared before the recorder is destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "fight/BallAuto.h"
#include "fight/BulletAuto.h"
#include "fight/CombatantTemplate.h"
#include "fight/DamageRouting.h"
#include "fight/EffectCatalogue.h"
#include "fight/ObjectPoolerManager.h"
#include "fight/PlaySoundIngame.h"
#include "fight/physics/BaseParticleCollision.h"
#include "fight/physics/DefaultPhysic.h"
#include "fight/physics/HawkEyePhysic.h"
#include "fight/physics/JotunCreepPhysic.h"
#include "fight/physics/ThorPhysic.h"
#include "fight/poolers/HawkEyePooler.h"
#include "fight/poolers/JotunCreepPooler.h"
#include "fight/poolers/ThorPooler.h"
#include "platform/app/Random.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/testing/ProcessRestart.h"
#include "platform/time/Time.h"

namespace {

using Base::Physics::BasePhysicCollider;
using Base::Physics::DefaultPhysic;
using Base::Physics::HawkEyePhysic;
using Base::Physics::SpeciesDamage;
using Base::Physics::SpeciesPush;
using Base::Physics::Tag;
using Other::PoolerManager::ObjectPoolerManager;

// The fight as the colliders see it: records every hit handed to a side's controller.
class RecordingFight : public DamageRouting::Route {
public:
    // A hit together with the side it was handed to, in order of arrival. Nothing is subtracted
    // from any hit points, so a test can take as many hits as it likes.
    struct Taken {
        ClanSkill victim;
        DamageRouting::Hit hit;
    };
    std::vector<Taken> hits;
    // Indexed by the numeric value of ClanSkill, the player's at 0, so the two sides must stay 0
    // and 1.
    float critical[2] = {0, 0};
    bool tutorial = false;
    std::vector<plat::ParticleSystem*> particles;

    void AddDamage(ClanSkill victim, const DamageRouting::Hit& hit) override { hits.push_back({victim, hit}); }
    float CriticalPercent(ClanSkill side) const override { return critical[static_cast<int>(side)]; }
    bool IsTutorial() const override { return tutorial; }
    bool IsMotion() const override { return false; }
    // A second registration of the same particles would add a second entry, so a list size of 1
    // also shows that they were registered once. Removal erases every entry of that address.
    void AddParticle(plat::ParticleSystem& p) override { particles.push_back(&p); }
    void RemoveParticle(plat::ParticleSystem& p) override { std::erase(particles, &p); }
};

// Base fixture with the route, the catalogue and builders for projectiles and bodies. Objects are
// built at world positions and meet by overlapping, so the distance between them decides what
// touches what.
class Colliders : public ::testing::Test {
protected:
    void SetUp() override {
        EffectCatalogue::registerAll();
        DamageRouting::setRoute(&fight);
        manager = ObjectPoolerManager::Instance();
        // A fatal failure in SetUp makes gtest skip the test body, which is why the tests use the
        // manager without checking it again.
        ASSERT_NE(manager, nullptr);
    }
    // DamageRouting keeps a plain pointer to a member of this fixture. It has to be cleared here,
    // while the recorder still exists, because colliders and particles that are torn down later
    // could otherwise call into a destroyed object.
    void TearDown() override { DamageRouting::setRoute(nullptr); }

    // A damage collider of a kind and side, inactive, at a point.
    template <class T = DefaultPhysic>
    T& projectile(Tag kind, ClanSkill side, plat::Vector3 at, bool setOff = false) {
        plat::GameObject* g = plat::GameObject::create(kind == Tag::Bullet ? "Bullet" : "Ball");
        // Inactive until the test activates it, so that side, hide rule and damage are all in
        // place before the first contact can be reported.
        g->setActive(false);
        // The engine tag is what gives the collider its kind. The kind parameter is not stored in
        // the component, so the tag must be set before the object is activated.
        g->setTag(kind == Tag::Bullet ? "Bullet" : "Ball");
        g->transform().setPosition(at);
        g->addComponent<plat::BoxCollider2D>();
        T& c = g->addComponent<T>();
        c.clanSkill = side;
        c.setOff = setOff;
        c.Damage(12.f);
        return c;
    }
    // A combatant's hit box, or scenery, with a tag.
    static plat::GameObject* body(const char* tag, plat::Vector3 at) {
        plat::GameObject* g = plat::GameObject::create(tag);
        g->setTag(tag);
        g->transform().setPosition(at);
        g->addComponent<plat::BoxCollider2D>(plat::Vector2{1, 2});
        return g;
    }
    // Runs one frame (at least one physics step).
    void contact() { process.driver().step(0.05f); }

    std::vector<plat::GameObject*> shownHits() const {
        std::vector<plat::GameObject*> out;
        // Looks into the general hit pool only. An impact taken from a family's own pool, as the
        // HawkEye colliders do, does not appear here.
        for (const auto& copy : manager->effectHitPooler.get()->pooledObjects())
            if (copy->activeSelf()) out.push_back(copy.get());
        return out;
    }

    // Declared first, so it is destroyed last: the recorder below is gone by the time the process
    // tears down its objects.
    plat::testing::TestProcess process;
    RecordingFight fight;
    ObjectPoolerManager* manager = nullptr;
};

TEST_F(Colliders, ContactRulesBySideKindAndWhatIsTouched) {
    struct Case {
        const char* name;
        Tag kind;
        ClanSkill side;
        bool setOff;
        const char* other;
        bool hurts;
        // Meaningful only when hurts is true. The rows without a hit leave it at {} and the test
        // does not read it.
        ClanSkill victim;
        bool push;
        bool mustFall;
        bool staysActive;
        int effects;
    };
    // A bullet ends on whatever it touches, even its own side and scenery, but hurts only the
    // other side. A ball passes its own side and scenery unharmed, and after a hit it stays unless
    // it is set to hide. A bullet's hit makes the victim fall without an impact effect, while a
    // ball's hit pushes and shows one.
    const Case cases[] = {
        {"player bullet on the enemy", Tag::Bullet, ClanSkill::Player, false, "Enemy", true, ClanSkill::Enemy, false,
         true, false, 0},
        {"enemy bullet on the player", Tag::Bullet, ClanSkill::Enemy, false, "Player", true, ClanSkill::Player, false,
         true, false, 0},
        {"bullet on its own side", Tag::Bullet, ClanSkill::Player, false, "Player", false, {}, false, false, false, 0},
        {"bullet on scenery", Tag::Bullet, ClanSkill::Enemy, false, "Untagged", false, {}, false, false, false, 0},
        {"player ball on the enemy", Tag::Ball, ClanSkill::Player, false, "Enemy", true, ClanSkill::Enemy, true, false,
         true, 1},
        {"enemy ball on the player", Tag::Ball, ClanSkill::Enemy, false, "Player", true, ClanSkill::Player, true, false,
         true, 1},
        {"ball that hides on its hit", Tag::Ball, ClanSkill::Player, true, "Enemy", true, ClanSkill::Enemy, true, false,
         false, 1},
        {"ball on its own side", Tag::Ball, ClanSkill::Enemy, false, "Enemy", false, {}, false, false, true, 0},
        {"ball on scenery", Tag::Ball, ClanSkill::Player, false, "Untagged", false, {}, false, false, true, 0},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        x += 10;  // each case far from the last
        fight.hits.clear();
        // Hides the impact effects of the previous case, so that the count below belongs to this
        // one alone.
        manager->DisableAllObject();
        BasePhysicCollider& p = projectile(c.kind, c.side, {x, 1, 0}, c.setOff);
        plat::GameObject* other = body(c.other, {x, 0, 0});
        p.gameObject().setActive(true);
        contact();

        ASSERT_EQ(fight.hits.size(), c.hurts ? 1u : 0u);
        if (c.hurts) {
            const auto& h = fight.hits[0];
            EXPECT_EQ(h.victim, c.victim);
            EXPECT_FLOAT_EQ(h.hit.damage, 12);
            EXPECT_EQ(h.hit.species, SpeciesDamage::Skill);
            EXPECT_EQ(h.hit.push, c.push);
            EXPECT_EQ(h.hit.mustFall, c.mustFall);
            EXPECT_FALSE(h.hit.critical);
        }
        EXPECT_EQ(p.gameObject().activeSelf(), c.staysActive);
        EXPECT_TRUE(other->activeSelf());
        const auto shown = shownHits();
        ASSERT_EQ(static_cast<int>(shown.size()), c.effects);
        if (c.effects) {
            // A ball's impact shows 1.5 above the body it touched.
            EXPECT_EQ(shown[0]->transform().position(), plat::Vector3(x, 1.5f, 0));
            // The collider keeps a handle to the very copy it showed and the point where it showed
            // it, here 1.5 above a body standing at height 0.
            EXPECT_EQ(p.Effect.get(), shown[0]);
            EXPECT_EQ(p.Target, plat::Vector2(x, 1.5f));
        }
        // Both are put away, so that nothing left over from this case can report contacts while
        // the next one runs.
        p.gameObject().setActive(false);
        other->setActive(false);
    }
}

TEST_F(Colliders, TwoBulletsThatMeetCancelOnceWhateverTheirSides) {
    // One pair of opposite sides and one of the same side: for two plain bullets the side makes no
    // difference.
    const ClanSkill sides[][2] = {{ClanSkill::Player, ClanSkill::Enemy}, {ClanSkill::Enemy, ClanSkill::Enemy}};
    float x = 0;
    for (const auto& pair : sides) {
        x += 10;
        manager->DisableAllObject();
        BasePhysicCollider& a = projectile(Tag::Bullet, pair[0], {x, 1, 0});
        // Half a unit apart, close enough to overlap but with different positions, so the impact's
        // x tells which bullet placed it.
        BasePhysicCollider& b = projectile(Tag::Bullet, pair[1], {x + 0.5f, 1, 0});
        a.gameObject().setActive(true);
        b.gameObject().setActive(true);
        contact();
        EXPECT_FALSE(a.gameObject().activeSelf());
        EXPECT_FALSE(b.gameObject().activeSelf());
        const auto shown = shownHits();
        ASSERT_EQ(shown.size(), 1u) << "one impact where they met";
        const float at = shown[0]->transform().position().x;
        // Which of the two handles the contact first is left open. What must hold is that only one
        // of them shows the impact.
        EXPECT_TRUE(at == x || at == x + 0.5f);
        EXPECT_TRUE(fight.hits.empty());
    }
}

TEST_F(Colliders, TwoBallsThatMeetBothEndWithTheirOwnImpact) {
    BasePhysicCollider& a = projectile(Tag::Ball, ClanSkill::Player, {0, 1, 0});
    BasePhysicCollider& b = projectile(Tag::Ball, ClanSkill::Enemy, {0.5f, 1, 0});
    a.gameObject().setActive(true);
    b.gameObject().setActive(true);
    contact();
    EXPECT_FALSE(a.gameObject().activeSelf());
    EXPECT_FALSE(b.gameObject().activeSelf());
    // Unlike two bullets, which share one impact, each ball shows its own, so a pair gives two.
    EXPECT_EQ(shownHits().size(), 2u);
}

TEST_F(Colliders, BulletPushesByItsOwnersCriticalChanceExceptThePlayersInTheTutorial) {
    struct Case {
        ClanSkill side;
        float critical;
        bool tutorial;
        bool push;
    };
    // The roll compares the percent with a draw from 0 upwards, so 0 can never succeed and 100 is
    // expected to succeed each time. That fixes the outcome of each row without a seed. In the
    // tutorial only the player's bullets lose their push.
    const Case cases[] = {
        {ClanSkill::Player, 100, false, true}, {ClanSkill::Player, 0, false, false},
        {ClanSkill::Enemy, 100, false, true},  {ClanSkill::Enemy, 0, false, false},
        {ClanSkill::Player, 100, true, false}, {ClanSkill::Enemy, 100, true, true},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(x);
        x += 10;
        fight.hits.clear();
        // Only the shooter's slot is written. In the third row the player's slot holds 0 and the
        // enemy's 100, so a collider that asked for the wrong side's chance would not push and the
        // row would fail.
        fight.critical[static_cast<int>(c.side)] = c.critical;
        fight.tutorial = c.tutorial;
        BasePhysicCollider& p = projectile(Tag::Bullet, c.side, {x, 1, 0});
        plat::GameObject* victim = body(c.side == ClanSkill::Player ? "Enemy" : "Player", {x, 0, 0});
        p.gameObject().setActive(true);
        contact();
        ASSERT_EQ(fight.hits.size(), 1u);
        EXPECT_EQ(fight.hits[0].hit.push, c.push);
        victim->setActive(false);
    }
}

TEST_F(Colliders, BulletCriticalRollSucceedsWhenThePercentIsAboveTheDraw) {
    fight.critical[0] = 40;
    // The eight draws are taken in advance, then the generator is seeded again so that the bullets
    // meet the same sequence. This holds only while each hit takes exactly one draw and nothing
    // else draws in between; one more draw anywhere shifts all later results.
    plat::Random::seed(3);
    std::vector<bool> expected;
    // Strictly above: at 40 percent a draw of 39 pushes and a draw of 40 does not.
    for (int i = 0; i < 8; ++i) expected.push_back(40 > plat::Random::range(0, 100));
    plat::Random::seed(3);
    float x = 0;
    for (int i = 0; i < 8; ++i) {
        x += 10;
        BasePhysicCollider& p = projectile(Tag::Bullet, ClanSkill::Player, {x, 1, 0});
        body("Enemy", {x, 0, 0});
        p.gameObject().setActive(true);
        contact();
    }
    ASSERT_EQ(fight.hits.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(fight.hits[i].hit.push, expected[i]) << i;
}

TEST_F(Colliders, PushRuleIsTheScriptsForOneUseAndBackToPushWhenHidden) {
    BasePhysicCollider& p = projectile(Tag::Ball, ClanSkill::Player, {0, 1, 0});
    p.gameObject().setActive(true);
    // Set after the ball is shown, since the rule lasts for one showing: hiding the ball puts it
    // back to Push, and the next script that shows it has to ask again.
    p.SetPush(SpeciesPush::UnPush);
    plat::GameObject* enemy = body("Enemy", {0, 0, 0});
    contact();
    ASSERT_EQ(fight.hits.size(), 1u);
    EXPECT_FALSE(fight.hits[0].hit.push);
    p.gameObject().setActive(false);
    EXPECT_EQ(p.speciesPush(), SpeciesPush::Push);

    // Neither object has moved, so both are switched off and on to give the physics a new contact
    // to report.
    enemy->setActive(false);
    enemy->setActive(true);
    p.gameObject().setActive(true);
    contact();
    ASSERT_EQ(fight.hits.size(), 2u);
    EXPECT_TRUE(fight.hits[1].hit.push);
}

TEST_F(Colliders, KindIsFixedByTheEngineTagWhenTheObjectIsCreated) {
    BasePhysicCollider& bullet = projectile(Tag::Bullet, ClanSkill::Player, {0, 0, 0});
    BasePhysicCollider& ball = projectile(Tag::Ball, ClanSkill::Player, {50, 0, 0});
    bullet.gameObject().setActive(true);
    ball.gameObject().setActive(true);
    // No frame has run yet, so the kind is known as soon as the object has been activated and does
    // not wait for a contact.
    EXPECT_EQ(bullet.tag(), Tag::Bullet);
    EXPECT_EQ(ball.tag(), Tag::Ball);
}

TEST_F(Colliders, SelectorPicksItsFamilysEffectAndAnUnknownValueShowsTheLastOneAgain) {
    auto* hawk = Base::Pooler::HawkEyePooler::Instance();
    ASSERT_NE(hawk, nullptr);
    auto& p = projectile<HawkEyePhysic>(Tag::Ball, ClanSkill::Enemy, {0, 1, 0});
    // The selector decides which pool of the family the impact comes from. Form1 leads to
    // effectF1Pooler, and the copy is recognised by its parent, the pooler's own object.
    p.effectSpecies = HawkEyePhysic::EffectSpecies::Form1;
    p.gameObject().setActive(true);
    plat::GameObject* player = body("Player", {0, 0, 0});
    contact();
    plat::GameObject* fx = p.Effect.get();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->parent(), &hawk->effectF1Pooler.get()->gameObject());
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_TRUE(shownHits().empty());

    // The effect is hidden first, so that seeing it active again proves the second hit showed it.
    fx->setActive(false);
    // 9 matches no pool. The collider then keeps the copy it last used and shows it again at the
    // new place, so Effect is the same object and its position moves to (2, 1.5).
    p.effectSpecies = static_cast<HawkEyePhysic::EffectSpecies>(9);
    // The body is moved while it is inactive and then activated, so the new contact happens at x =
    // 2 and not somewhere on the way.
    player->setActive(false);
    player->transform().setPosition({2, 0, 0});
    p.gameObject().transform().setPosition({2, 1, 0});
    player->setActive(true);
    contact();
    EXPECT_EQ(p.Effect.get(), fx);
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_EQ(fx->transform().position(), plat::Vector3(2, 1.5f, 0));
}

TEST_F(Colliders, CatalogueTemplatesCarryTheirCollidersMoversAndSounds) {
    auto* thor = Base::Pooler::ThorPooler::Instance();
    auto* hawk = Base::Pooler::HawkEyePooler::Instance();
    auto* jotun = Base::Pooler_Creep::JotunCreepPooler::Instance();
    ASSERT_TRUE(thor && hawk && jotun);

    // The copies are inspected without being fired: what is tested is what the catalogue put on
    // the template that the pool copies.
    plat::GameObject* bolt = thor->skill1F1PlayerPooler.GetPooledObject().get();
    ASSERT_NE(bolt, nullptr);
    auto* thorCollider = bolt->getComponent<Base::Physics::ThorPhysic>();
    ASSERT_NE(thorCollider, nullptr);
    EXPECT_EQ(thorCollider->clanSkill, ClanSkill::Player);
    EXPECT_NE(bolt->getComponent<plat::BoxCollider2D>(), nullptr);
    ASSERT_NE(bolt->getComponent<BulletAuto>(), nullptr);
    EXPECT_FLOAT_EQ(bolt->getComponent<BulletAuto>()->speed, 18);
    ASSERT_NE(bolt->getComponent<Base::PlaySoundIngame>(), nullptr);
    EXPECT_EQ(bolt->getComponent<Base::PlaySoundIngame>()->soundType, Base::SoundType::KiBlast);

    plat::GameObject* arrow = hawk->skillF1EnemyPooler.GetPooledObject().get();
    ASSERT_NE(arrow, nullptr);
    auto* hawkCollider = arrow->getComponent<HawkEyePhysic>();
    ASSERT_NE(hawkCollider, nullptr);
    EXPECT_EQ(hawkCollider->clanSkill, ClanSkill::Enemy);
    EXPECT_EQ(hawkCollider->effectSpecies, HawkEyePhysic::EffectSpecies::Form1);
    EXPECT_NE(arrow->getComponent<plat::CircleCollider2D>(), nullptr);
    EXPECT_NE(arrow->getComponent<BulletAuto>(), nullptr) << "the first form fires it straight ahead";

    plat::GameObject* wave = jotun->skill3Elite3Pooler.GetPooledObject().get();
    ASSERT_NE(wave, nullptr);
    auto* jotunCollider = wave->getComponent<Base::Physics_Creep::JotunCreepPhysic>();
    ASSERT_NE(jotunCollider, nullptr);
    EXPECT_EQ(jotunCollider->eliteSpecies, Base::Creeps::EliteSpecies::Elite3);
    // The wave gets one mover only. A BallAuto beside the BulletAuto would mean two components
    // steering the same object.
    EXPECT_EQ(wave->getComponent<Base::SkillCharacter::BallAuto>(), nullptr);
    EXPECT_NE(wave->getComponent<BulletAuto>(), nullptr) << "the elite fires it straight ahead";

    plat::GameObject* spark = manager->effectHitPooler.GetPooledObject().get();
    ASSERT_NE(spark, nullptr);
    // An impact effect carries a sound but no collider of either sort, so showing one can neither
    // hurt anybody nor cancel a shot.
    EXPECT_EQ(spark->getComponent<BasePhysicCollider>(), nullptr);
    EXPECT_EQ(spark->getComponent<plat::BoxCollider2D>(), nullptr);
    ASSERT_NE(spark->getComponent<Base::PlaySoundIngame>(), nullptr);
    EXPECT_EQ(spark->getComponent<Base::PlaySoundIngame>()->soundType, Base::SoundType::SkillHit);
}

TEST_F(Colliders, CatalogueShotsPassTheirOwnSideAndMeetTheOther) {
    auto* thor = Base::Pooler::ThorPooler::Instance();
    auto* hawk = Base::Pooler::HawkEyePooler::Instance();
    ASSERT_TRUE(thor && hawk);
    plat::GameObject* player = body("Player", {0, 0, 0});
    // Here the bodies carry the combatants' layers as well as their tags, which the plain bodies
    // of the other tests do not. In the contact table a bullet ends on its own side; here a
    // catalogue shot must leave its shooter untouched.
    player->setLayer(CombatantTemplate::kPlayerLayer);
    plat::GameObject* enemy = body("Enemy", {6, 0, 0});
    enemy->setLayer(CombatantTemplate::kEnemyLayer);

    // A shot fired from inside its shooter flies on to the opponent.
    plat::GameObject* bolt = thor->skill1F1PlayerPooler.GetPooledObject().get();
    ASSERT_NE(bolt, nullptr);
    bolt->getComponent<BasePhysicCollider>()->Damage(5);
    // Inside the player's box, which is 1 wide and centred on 0, so the shot overlaps its own side
    // from the first step.
    bolt->transform().setPosition({0.3f, 0.5f, 0});
    bolt->getComponent<BulletAuto>()->face = BulletAuto::Face::Right;
    bolt->setActive(true);
    // At the catalogue's speed of 18 the bolt could cover 9 units in this time, more than enough
    // to reach the enemy at 6.
    process.driver().runFor(0.5f);
    ASSERT_EQ(fight.hits.size(), 1u);
    EXPECT_EQ(fight.hits[0].victim, ClanSkill::Enemy);
    EXPECT_FALSE(bolt->activeSelf());

    // Two balls of one side side by side both stay; one of each side cancel.
    plat::GameObject* a = hawk->skill2F2PlayerPooler.GetPooledObject().get();
    a->transform().setPosition({-20, 5, 0});
    a->setActive(true);
    // The first ball is already shown when the second is asked for, so the pool has to hand out
    // another copy. They are placed 0.4 apart, far from both bodies.
    plat::GameObject* b = hawk->skill2F2PlayerPooler.GetPooledObject().get();
    b->transform().setPosition({-19.6f, 5, 0});
    b->setActive(true);
    contact();
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    // Placed between the two balls, so it overlaps both. It must end, although the two of the same
    // side had ignored each other a moment before.
    plat::GameObject* c = hawk->skill2F2EnemyPooler.GetPooledObject().get();
    c->transform().setPosition({-19.8f, 5, 0});
    c->setActive(true);
    contact();
    EXPECT_FALSE(c->activeSelf());
    // Still the bolt's single hit: balls that cancel each other hurt nobody.
    EXPECT_EQ(fight.hits.size(), 1u);
}

TEST_F(Colliders, AnEffectEntryNamingNoSoundIsRefused) {
    EffectEntry e;
    e.owner = "ThorPooler";
    e.stem = "skill1F1Player";
    // The one field meant to be wrong. The error has to name the entry as owner/stem and quote the
    // sound, so that a bad row can be found among many.
    e.sound = "Thunderclap";
    try {
        EffectCatalogue::makeTemplate(e);
        // FAIL records the failure and returns without throwing, so the handler below cannot
        // swallow it. An exception of another type passes the handler and is reported by gtest as
        // a failure.
        FAIL() << "accepted";
    } catch (const std::runtime_error& err) {
        EXPECT_NE(std::string(err.what()).find("ThorPooler/skill1F1Player"), std::string::npos) << err.what();
        EXPECT_NE(std::string(err.what()).find("Thunderclap"), std::string::npos) << err.what();
    }
}

// A particle effect whose hit sound is counted.
class CountedParticles : public BaseParticleCollision {
public:
    int sounds = 0;
    // Replaces the sound with a counter, so the tests can tell which hits would be heard.
    void Effect() override { ++sounds; }
};

class ParticleDamage : public Colliders {
protected:
    void SetUp() override {
        Colliders::SetUp();
        fx = plat::GameObject::create("Beam");
        // Hidden while it is being set up, so side and damage are known before the component is
        // activated. The base SetUp has already installed the route that activation reports to.
        fx->setActive(false);
        particles = &fx->addComponent<plat::ParticleSystem>();
        particles->setCollisionCircle(1.f);
        particles->setHitInterval(0.1f);
        hits = &fx->addComponent<CountedParticles>();
        hits->clanSkill = ClanSkill::Player;
        hits->damage(7.f);
    }
    void show() {
        fx->setActive(true);
        particles->play();
    }
    // Runs frames until n more physics steps have run.
    void steps(int n) {
        // Counts physics steps and not frames, because the hits follow the steps and a frame need
        // not contain exactly one.
        const uint64_t target = plat::Time::fixedStepCount() + static_cast<uint64_t>(n);
        while (plat::Time::fixedStepCount() < target) process.driver().step(0.02f);
    }

    plat::GameObject* fx = nullptr;
    plat::ParticleSystem* particles = nullptr;
    CountedParticles* hits = nullptr;
};

TEST_F(ParticleDamage, HurtsTheOtherSideAtEveryHitIntervalWithAPushingSkillHit) {
    body("Enemy", {0.5f, 0, 0});
    // Just as close as the enemy and inside the same circle, so its absence from the hits comes
    // from the side rule and not from the distance.
    body("Player", {-0.5f, 0, 0});
    show();
    steps(25);  // ticks at steps 1, 6, 11, 16, 21
    ASSERT_EQ(fight.hits.size(), 5u);
    for (const auto& h : fight.hits) {
        EXPECT_EQ(h.victim, ClanSkill::Enemy);
        EXPECT_FLOAT_EQ(h.hit.damage, 7);
        EXPECT_TRUE(h.hit.push);
        EXPECT_FALSE(h.hit.critical);
        EXPECT_FALSE(h.hit.mustFall);
        EXPECT_EQ(h.hit.species, SpeciesDamage::Skill);
    }
    EXPECT_EQ(hits->sounds, 5) << "turnFx 0: every hit sounds";
}

TEST_F(ParticleDamage, TotalCollisionHurtsOncePerActivation) {
    hits->isTotalCollision = true;
    body("Enemy", {0.5f, 0, 0});
    show();
    steps(25);
    // The same 25 steps gave five hits in the test above; here the first one closes the beam until
    // it is shown again.
    EXPECT_EQ(fight.hits.size(), 1u);
    // The point is the body's own position, without the 1.5 by which a ball's impact is raised.
    EXPECT_EQ(hits->target, plat::Vector2(0.5f, 0));
    fx->setActive(false);
    show();
    steps(25);
    EXPECT_EQ(fight.hits.size(), 2u);
}

TEST_F(ParticleDamage, HitSoundOnTheFirstHitAndThenEveryTurnFxth) {
    hits->turnFx = 3;
    body("Enemy", {0.5f, 0, 0});
    show();
    std::vector<int> soundedOn;
    for (int hit = 1; hit <= 8; ++hit) {
        const int before = hits->sounds;
        // Steps one at a time until a new hit is recorded, so that a sound is credited to the
        // right hit. The loop relies on the enemy staying inside the circle, as only a new hit
        // ends it.
        const size_t taken = fight.hits.size();
        while (fight.hits.size() == taken) steps(1);
        if (hits->sounds > before) soundedOn.push_back(hit);
    }
    // With turnFx 3 a hit sounds when (hit - 1) is a multiple of 3. After eight hits a count that
    // went on would make the ninth silent, so the sound on the first hit of the new activation
    // proves that the count began again.
    EXPECT_EQ(soundedOn, (std::vector<int>{1, 4, 7}));

    // A new activation counts from the first hit again.
    fx->setActive(false);
    const int before = hits->sounds;
    show();
    const size_t taken = fight.hits.size();
    while (fight.hits.size() == taken) steps(1);
    EXPECT_EQ(hits->sounds, before + 1);
}

TEST_F(ParticleDamage, ItsParticlesAreListedWithTheFightWhileShown) {
    show();
    // No frame has run, so being listed follows directly from activation and being removed from
    // deactivation. The fight needs the list to pause the particles during Motion.
    ASSERT_EQ(fight.particles.size(), 1u);
    EXPECT_EQ(fight.particles[0], particles);
    fx->setActive(false);
    EXPECT_TRUE(fight.particles.empty());
}

}  // namespace
