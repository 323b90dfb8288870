// The story opponents' base: enemy side only, no awakening and no boosts, the creeps' aura,
// the shield at its own position, a combo that sounds only when it lands; and the combo sound
// of a hero, which plays on every attempt.
#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "core/GameTables.h"
#include "core/RootManager.h"
#include "fight/ObjectPoolerManager.h"
#include "fight/poolers/HulkCreepPooler.h"
#include "platform/audio/AudioLog.h"
#include "skills/BaseCreepSkill.h"
#include "skills/PoolLookup.h"
#include "skills/ThorForm1Event.h"
#include "tests/skills/SkillFixture.h"

namespace {

using namespace Base;
using Base::Creeps::BaseCreepSkill;
using Base::Pooler_Creep::HulkCreepPooler;
using Other::PoolerManager::ObjectPoolerManager;
using plat::Vector3;

// Rows for one creep. A Shared pool is a field of ObjectPoolerManager, as the checks on
// skill1CreepPooler show, while an Own pool is looked up by name in the pooler the script's
// constructor names. The names are strings, so a misspelt one compiles. Neither row with damage
// splits its base: fraction 1 means the whole Bullet or Skill2 value.
constexpr SkillHandler kCreepRows[] = {
    {.event = "Skill1",
     .kind = HandlerKind::Bullet,
     .pool = Shared("skill1CreepPooler"),
     .base = DamageBase::Bullet,
     .fraction = 1.f,
     .push = PushRule::Collider},
    {.event = "Skill2TuLuc", .kind = HandlerKind::Charge, .pool = Own("tuLucSkill2CreepPooler"), .anchor = 2},
    {.event = "DamToTarget",
     .kind = HandlerKind::Hit,
     .effect = Own("effectSkill2CreepPooler"),
     .base = DamageBase::Skill2,
     .fraction = 1.f,
     .push = PushRule::Always},
};

// The smallest script that can run the table above; everything else the tests see comes from
// BaseCreepSkill.
class TestCreep : public BaseCreepSkill {
public:
    // The finder is passed as a function pointer and answers for the Own names in the table, so it
    // must be of the same pooler type that InstanceAwake loads.
    TestCreep() : BaseCreepSkill(kCreepRows, &PoolLookup::of<HulkCreepPooler>) {}
    void InstanceAwake() override { PoolLookup::load<HulkCreepPooler>(); }
    void ChildLoadReference() override { SetAnchors(6); }
};

class CreepBaseTest : public skilltest::SkillFixture {
protected:
    // Puts the creep at x = 3 facing left, toward a player near the origin. The CreepWithSkill2
    // ratio row is the one the damage check of the first test reads back, so the two must change
    // together. The component belongs to its game object; callers only borrow the reference.
    TestCreep& creep(CharacterState id = CharacterState::HulkCreep3, float facing = -1) {
        return form<TestCreep>(
            id, ClanSkill::Enemy, {3, 0}, facing,
            [](plat::GameObject& f) -> TestCreep& { return f.addComponent<TestCreep>(); }, false,
            CharacterRatioState::CreepWithSkill2);
    }
    // Builds a sound manager from its template. Only the combo test counts sounds, so only that
    // test calls this.
    AudioManager* audio() {
        plat::GameObject* g = plat::instantiate(plat::Template("AudioManager", AudioManager::Build));
        return g->getComponent<AudioManager>();
    }
};

TEST_F(CreepBaseTest, RegistersOnTheEnemySideAsAFormThatCannotAwaken) {
    // Both settings are made before the creep exists, so that a boost or a team factor taken up
    // while it starts would show in Skill2Damage.
    fight().fight30 = true;
    fight().teams = DataUtils::TYPE_CHARACTER_MODE::MUTILVSMUTIL;
    TestCreep& s = creep();
    EXPECT_EQ(s.clanSkill, ClanSkill::Enemy);
    ASSERT_EQ(fight().enemy.registrations.size(), 1u);
    EXPECT_EQ(fight().enemy.registrations[0].tranformState, TranformState::CanNotTranform);
    EXPECT_EQ(fight().enemy.registrations[0].record.id, CharacterState::HulkCreep3);
    EXPECT_TRUE(fight().enemy.hasCallbacks);
    const auto* tables = Information::InformationDictionary::Instance();
    const float atk = tables->GetCharacterInformation(CharacterState::HulkCreep3).atk;
    // The plain product and nothing more: an attack of 200 with a ratio of 1.5 must give exactly
    // 300 even under the two settings above.
    EXPECT_FLOAT_EQ(s.Skill2Damage, atk * tables->GetCharacterRatio(CharacterRatioState::CreepWithSkill2).skill2Damage)
        << "no boost, no team factor";
    // The creep must leave the flag as it found it, not consume it.
    EXPECT_TRUE(fight().fight30);
    driver().step();
    EXPECT_FALSE(s.arrow->activeSelf());
}

TEST_F(CreepBaseTest, AuraAndShieldAreTheCreepsOwn) {
    TestCreep& s = creep();
    ObjectPoolerManager& pools = *ObjectPoolerManager::Instance();
    // Called directly, while the shield below goes through the callback stored at registration,
    // which also proves that the callback reaches this creep.
    s.CallBackBuffOn();
    EXPECT_EQ(activeCopies(pools.effectBuffCreepPooler), 1);
    EXPECT_EQ(activeCopies(pools.effectBuffHeroPooler), 0);
    fight().enemy.callbacks.defendOn();
    plat::GameObject* shield = activeCopy(pools.effectShieldPooler);
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->transform().position(), (Vector3{3, 0, 0})) << "at its own position";
    // The creep faces left, so a scale copied from it would have x = -1.
    EXPECT_EQ(shield->transform().localScale(), (Vector3{1, 1, 1})) << "the template's scale";
}

TEST_F(CreepBaseTest, ItsHandlersHurtThePlayerFromItsPools) {
    opponent(ClanSkill::Player, {0, 0});
    TestCreep& s = creep();
    // Guarded handlers do nothing outside SKILL, so without this line both events would be
    // ignored.
    fight().enemy.state = PlayerState::SKILL;
    s.fire("Skill1");
    s.fire("DamToTarget");
    EXPECT_EQ(activeCopies(ObjectPoolerManager::Instance()->skill1CreepPooler), 1);
    // Two events but one entry: the bullet carries its damage on its collider, and only the hit
    // reports damage at once.
    ASSERT_EQ(fight().damage.size(), 1u);
    EXPECT_EQ(fight().damage[0].victim, ClanSkill::Player);
    EXPECT_FLOAT_EQ(fight().damage[0].hit.damage, s.Skill2Damage);
    EXPECT_EQ(activeCopies(PoolLookup::of<HulkCreepPooler>("effectSkill2CreepPooler")), 1);
    EXPECT_TRUE(fight().notices.empty()) << "creeps warn nobody";
}

TEST_F(CreepBaseTest, ComboSoundsOnlyWhenItLandsWhileAHerosSoundsOnEveryAttempt) {
    AudioManager* sounds = audio();
    ASSERT_NE(sounds, nullptr);
    ASSERT_FALSE(sounds->audioMissCombo.empty());
    struct Case {
        bool creepCase;
        bool near;
        bool attacking;
        int sounds;
    };
    // A creep needs both a near opponent and the ATTACK state, so one row of its three expects a
    // sound. The hero expects one in each of its rows, whether it is far away or idle.
    const Case cases[] = {
        {true, true, true, 1},  {true, false, true, 0},  {true, true, false, 0},
        {false, true, true, 1}, {false, false, true, 1}, {false, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.creepCase ? "creep" : "hero") + (c.near ? " near" : " far") +
                     (c.attacking ? " attacking" : " idle"));
        nextCase();
        if (c.creepCase) {
            // The creep stands at 3, so a player at 2 is 1 unit away and one at -6 is 9 units
            // away. The hero below stands at 0, with its opponent 1 or 6 units away.
            opponent(ClanSkill::Player, {c.near ? 2.f : -6.f, 0});
            TestCreep& s = creep();
            fight().enemy.state = c.attacking ? PlayerState::ATTACK : PlayerState::IDLE;
            // Cleared after the set-up and right before the attack, so the count below holds the
            // sounds of NormalAttack alone.
            plat::AudioLog::clear();
            s.NormalAttack(1);
        } else {
            opponent(ClanSkill::Enemy, {c.near ? 1.f : 6.f, 0});
            auto& s = form<Characters::ThorForm1Event>(CharacterState::ThorForm1, ClanSkill::Player, {0, 0}, 1,
                                                       [](plat::GameObject& f) -> Characters::ThorForm1Event& {
                                                           return f.addComponent<Characters::ThorForm1Event>();
                                                       });
            fight().player.state = c.attacking ? PlayerState::ATTACK : PlayerState::IDLE;
            plat::AudioLog::clear();
            s.NormalAttack(1);
        }
        EXPECT_EQ(static_cast<int>(plat::AudioLog::size()), c.sounds);
    }
}

TEST_F(CreepBaseTest, ACreepsCriticalNeedsItsPercentAboveTheDraw) {
    opponent(ClanSkill::Player, {2, 0});
    TestCreep& s = creep();
    fight().enemy.state = PlayerState::ATTACK;
    // The first two values must give no critical at all, a negative percent counting like 0; 100
    // must always give one. Nothing between them is tried, since the result would then depend on
    // the draw.
    for (float percent : {0.f, -20.f, 100.f}) {
        // One creep serves all three passes, so the old entry has to go or the size check fails on
        // the second pass.
        fight().damage.clear();
        // Changed after the creep was made: the percent is read at each attack, not stored at the
        // start.
        fight().enemy.critical = percent;
        s.NormalAttack(2);
        ASSERT_EQ(fight().damage.size(), 1u);
        // A critical shows only in the amount: a _normalDamage2 of 10 arrives as 15 at 100 percent
        // and as 10 otherwise.
        EXPECT_FLOAT_EQ(fight().damage[0].hit.damage, s._normalDamage2 * (percent >= 100 ? 1.5f : 1.f));
        EXPECT_FALSE(fight().damage[0].hit.critical) << "the player's intake takes no critical flag";
        EXPECT_TRUE(fight().damage[0].hit.mustFall);
    }
}

}  // namespace
