// The six scripts of Thor and Wolverine: each damaging event's share, push and effect, and
// the objects their other events show.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "fight/ObjectPoolerManager.h"
#include "fight/poolers/ThorPooler.h"
#include "fight/poolers/WolverinePooler.h"
#include "skills/PoolLookup.h"
#include "skills/ThorForm1Event.h"
#include "skills/ThorForm2Event.h"
#include "skills/ThorForm3Event.h"
#include "skills/WolverineForm1Event.h"
#include "skills/WolverineForm2Event.h"
#include "skills/WolverineForm3Event.h"
#include "tests/skills/SkillFixture.h"

namespace {

using namespace Base;
using namespace Base::Characters;
using Base::Pooler::ThorPooler;
using Base::Pooler::WolverinePooler;
using Other::PoolerManager::ObjectPoolerManager;
using plat::Vector2;

using Maker = std::function<SkillScript&(plat::GameObject&)>;

// Wraps the creation of an S in a Maker. The common std::function type lets six unrelated script
// classes stand in one table.
template <class S>
Maker maker() {
    // The explicit return type turns the S& from addComponent into a SkillScript&, so no caller
    // needs the concrete class.
    return [](plat::GameObject& f) -> SkillScript& { return f.addComponent<S>(); };
}

// What it takes to build one of the six scripts. The script name is also the key by which the
// other tables refer to an entry.
struct ScriptCase {
    const char* script;
    CharacterState id;
    bool awakened;
    Maker make;
};

// Only first forms are not awakened, and the flag has to agree with the form: it also decides
// which children the anchors test expects. A script named in another table must have an entry
// here.
const ScriptCase kScripts[] = {
    {"ThorForm1Event", CharacterState::ThorForm1, false, maker<ThorForm1Event>()},
    {"ThorForm2Event", CharacterState::ThorForm2, true, maker<ThorForm2Event>()},
    {"ThorForm3Event", CharacterState::ThorForm3, true, maker<ThorForm3Event>()},
    {"WolverineForm1Event", CharacterState::WolverineForm1, false, maker<WolverineForm1Event>()},
    {"WolverineForm2Event", CharacterState::WolverineForm2, true, maker<WolverineForm2Event>()},
    {"WolverineForm3Event", CharacterState::WolverineForm3, true, maker<WolverineForm3Event>()},
};

// One expected blow: the event and index to fire, and the damage, push and effect it must give.
struct HitCase {
    const char* script;
    const char* event;
    int stt;
    // Either 2 or 3. The test takes Skill2Damage for 2 and Skill3Damage for anything else, then
    // multiplies it by share.
    int skill;
    float share;
    bool push;
    const char* effect;  // "shared" for the generic impact spark
    // Tells whether the effect appears at the opponent's chest or at the height of its position.
    bool atChest;
};

// Written from the scripts' skill sheets, independently of their tables.
const HitCase kHits[] = {
    {"ThorForm1Event", "DamToTarget", 0, 2, 0.5f, false, "shared", true},
    {"ThorForm1Event", "Skill2", 0, 2, 0.5f, true, "effectSkill2F1Pooler", true},
    {"ThorForm1Event", "Skill3", 0, 3, 1.f, true, "effectSkill3F1Pooler", true},
    {"ThorForm2Event", "DamToTarget", 0, 2, 0.5f, false, "shared", true},
    {"ThorForm2Event", "Skill2", 0, 2, 0.5f, true, "effectSkill2F2Pooler", true},
    {"ThorForm2Event", "DamToTarget3", 0, 3, 0.25f, false, "effectSkill3F2Pooler", true},
    {"ThorForm2Event", "DamToTarget3", 1, 3, 0.25f, true, "effectSkill3F2Pooler", true},
    {"ThorForm3Event", "DamToTarget", 0, 2, 1.f / 3.f, false, "effectSkill2F3Pooler", true},
    {"ThorForm3Event", "DamToTarget", 1, 2, 1.f / 3.f, true, "effectSkill2F3Pooler", true},
    {"ThorForm3Event", "Skill3", 0, 3, 1.f, true, "effectSkill3F3Pooler", true},
    {"WolverineForm1Event", "DamToTarget", 0, 2, 0.25f, false, "effectSkill2F1Pooler", true},
    {"WolverineForm1Event", "DamToTarget", 1, 2, 0.25f, true, "effectSkill2F1Pooler", true},
    {"WolverineForm1Event", "DamToTarget3", 0, 3, 1.f / 6.f, false, "effectSkill3F1Pooler", true},
    {"WolverineForm2Event", "DamToTarget", 1, 2, 0.2f, true, "effectSkill2F2Pooler", true},
    {"WolverineForm2Event", "DamToTarget3", 0, 3, 1.f / 12.f, false, "effectSkill3F2Pooler", true},
    {"WolverineForm3Event", "DamToTarget", 0, 2, 1.f, false, "effectSkill2F3Pooler", false},
    {"WolverineForm3Event", "DamToTarget", 3, 2, 1.f, true, "effectSkill2F3Pooler", false},
    {"WolverineForm3Event", "DamToTarget3", 1, 3, 0.0625f, true, "effectSkill3F3Pooler", true},
};

class ThorWolverineTest : public skilltest::SkillFixture {
protected:
    // Builds the fighter and puts its side into SKILL, the state in which its blows count. A test
    // that needs another state must set it after this call.
    SkillScript& cast(const ScriptCase& c, ClanSkill side, Vector2 at, float facing) {
        SkillScript& s = form<SkillScript>(c.id, side, at, facing, c.make, c.awakened);
        fight().side(side).state = PlayerState::SKILL;
        return s;
    }
    static const ScriptCase& script(std::string_view name) {
        // name is a string_view, so this compares the text and not the pointers.
        for (const ScriptCase& c : kScripts)
            if (name == c.script) return c;
        // A misspelt name in a table stops the test with an exception instead of running it on the
        // wrong script.
        throw std::logic_error("no such script");
    }
    // The hero is read from the script's name: "Thor" at the start selects ThorPooler and
    // everything else goes to WolverinePooler. Scripts of a third hero would need a branch here.
    static PoolerRef ownPool(std::string_view script, std::string_view field) {
        if (script.starts_with("Thor")) return PoolLookup::of<ThorPooler>(field);
        return PoolLookup::of<WolverinePooler>(field);
    }
};

TEST_F(ThorWolverineTest, EveryDamagingEventDealsItsShareWithItsPushAndEffect) {
    for (const HitCase& h : kHits) {
        SCOPED_TRACE(std::string(h.script) + "." + h.event + "(" + std::to_string(h.stt) + ")");
        nextCase();
        // The height 0.5 makes the two possible effect positions differ: the chest is at 0.5 + 1.5
        // = 2 and the position itself at 0.5. It also keeps both away from the caster's own height
        // of 0.
        opponent(ClanSkill::Enemy, {5, 0.5f});
        SkillScript& s = cast(script(h.script), ClanSkill::Player, {0, 0}, 1);
        s.fire(h.event, h.stt);
        // Exactly one record, so an event that struck twice with half the damage would fail here.
        // The ASSERT also guards the index below.
        ASSERT_EQ(fight().damage.size(), 1u);
        const auto& d = fight().damage[0];
        // For example, WolverineForm1Event's DamToTarget3 with index 0 must deal Skill3Damage / 6,
        // while ThorForm1Event's DamToTarget deals half of Skill2Damage.
        EXPECT_FLOAT_EQ(d.hit.damage, (h.skill == 2 ? s.Skill2Damage : s.Skill3Damage) * h.share);
        EXPECT_EQ(d.hit.push, h.push);
        const PoolerRef fx = std::string(h.effect) == "shared" ? ObjectPoolerManager::Instance()->effectHitPooler
                                                               : ownPool(h.script, h.effect);
        plat::GameObject* shown = activeCopy(fx);
        ASSERT_NE(shown, nullptr);
        // Only the height is checked, since it alone separates a chest effect from one at the
        // opponent's position.
        EXPECT_NEAR(shown->transform().position().y, h.atChest ? 2.f : 0.5f, 1e-4f);
    }
}

TEST_F(ThorWolverineTest, SkillOneFiresTheFormsProjectileAndOnlyThePlayerSideWarnsTheAi) {
    struct Case {
        const char* script;
        ClanSkill side;
        const char* pool;
    };
    // The number in the pool's name is not always the form's: second forms fire the F1 projectile,
    // and only third forms have their own. The sides are mixed so that both the player and the
    // enemy pools are covered.
    const Case cases[] = {
        {"ThorForm1Event", ClanSkill::Player, "skill1F1PlayerPooler"},
        {"ThorForm2Event", ClanSkill::Enemy, "skill1F1EnemyPooler"},
        {"ThorForm3Event", ClanSkill::Player, "skill1F3PlayerPooler"},
        {"WolverineForm1Event", ClanSkill::Enemy, "skill1F1EnemyPooler"},
        {"WolverineForm2Event", ClanSkill::Player, "skill1F1PlayerPooler"},
        {"WolverineForm3Event", ClanSkill::Enemy, "skill1F3EnemyPooler"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        nextCase();
        // The opponent is always 5 units ahead of the caster: on the right for a player facing 1,
        // on the left for an enemy facing -1.
        opponent(ControllerAccess::opponentOf(c.side), {c.side == ClanSkill::Player ? 5.f : -5.f, 0});
        SkillScript& s = cast(script(c.script), c.side, {0, 0}, c.side == ClanSkill::Player ? 1.f : -1.f);
        s.fire("Skill1");
        EXPECT_EQ(activeCopies(ownPool(c.script, c.pool)), 1);
        if (c.side == ClanSkill::Player) {
            ASSERT_EQ(fight().notices.size(), 1u);
            // The first value is true for Skill 1. The list is asserted to hold one entry first,
            // so a repeated warning would fail as well.
            EXPECT_EQ(fight().notices[0], std::make_pair(true, false));
        } else {
            EXPECT_TRUE(fight().notices.empty());
        }
    }
}

// Both scripts run without a nextCase between them, so the last check that no damage was recorded
// covers ThorForm1Event's aimed object as well as ThorForm3Event's visual.
TEST_F(ThorWolverineTest, ThorsVisualsAndAimsAreShownWithoutDamage) {
    opponent(ClanSkill::Enemy, {5, 0});
    // Thor faces left although the opponent stands on the right. The expected x of -0.75 therefore
    // shows that the object's place follows his facing and not the opponent's side.
    SkillScript& first = cast(script("ThorForm1Event"), ClanSkill::Player, {0, 0}, -1);
    first.fire("Skill3Instance");
    plat::GameObject* aimed = activeCopy(PoolLookup::of<ThorPooler>("skill3F1Pooler"));
    ASSERT_NE(aimed, nullptr);
    EXPECT_NEAR(aimed->transform().position().x, -0.75f, 1e-4f);
    EXPECT_NEAR(aimed->transform().position().y, 1.75f, 1e-4f);
    EXPECT_NEAR(aimed->transform().eulerAngles().z, -90.f, 1e-3f) << "level with the opponent's lift";

    SkillScript& third = cast(script("ThorForm3Event"), ClanSkill::Player, {0, 0}, 1);
    third.fire("Skill2");
    plat::GameObject* visual = activeCopy(PoolLookup::of<ThorPooler>("skill2F3Pooler"));
    ASSERT_NE(visual, nullptr);
    EXPECT_NEAR(visual->transform().position().y, 1.5f, 1e-4f) << "at the chest";
    EXPECT_TRUE(fight().damage.empty()) << "ThorForm3Event's Skill2 deals no damage";
}

// Two blows in SKILL give two damage records and two waves. The third event comes in HIT and adds
// neither, yet the waves already shown are not cut off: they stay active until their own time
// ends, within 0.3 s.
TEST_F(ThorWolverineTest, AnInterruptedThorSecondFormSkillThreeLetsItsWavesRunOut) {
    opponent(ClanSkill::Enemy, {5, 0});
    SkillScript& s = cast(script("ThorForm2Event"), ClanSkill::Player, {0, 0}, 1);
    s.fire("DamToTarget3", 0);
    s.fire("DamToTarget3", 0);
    fight().player.state = PlayerState::HIT;
    s.fire("DamToTarget3", 1);
    EXPECT_EQ(fight().damage.size(), 2u);
    EXPECT_EQ(activeCopies(PoolLookup::of<ThorPooler>("skill3F2Pooler")), 2);
    driver().runFor(0.3f);
    EXPECT_EQ(activeCopies(PoolLookup::of<ThorPooler>("skill3F2Pooler")), 0);
    EXPECT_EQ(fight().damage.size(), 2u) << "the waves deal nothing";
}

TEST_F(ThorWolverineTest, ChargeUpsShowAtTheirAnchorsEvenOutsideSkill) {
    struct Case {
        const char* script;
        const char* event;
        const char* pool;
    };
    const Case cases[] = {
        {"ThorForm2Event", "Skill3TuLuc", "tuLucSkill3F2Pooler"},
        {"ThorForm3Event", "Skill2TuLuc", "tuLucSkill2F3Pooler"},
        {"WolverineForm1Event", "Skill2TuLuc", "tuLucSkill2F1Pooler"},
        {"WolverineForm2Event", "Skill3TuLuc", "tuLucSkill3F2Pooler"},
        {"WolverineForm3Event", "Skill2TuLuc", "tuLucSkill2F3Pooler"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.script) + "." + c.event);
        nextCase();
        SkillScript& s = cast(script(c.script), ClanSkill::Enemy, {0, 0}, -1);
        // cast has just set SKILL, so the state is overwritten here. A charge that needed SKILL
        // would leave Effect null and fail the ASSERT below.
        fight().enemy.state = PlayerState::IDLE;
        s.fire(c.event);
        plat::GameObject* fx = s.Effect.get();
        ASSERT_NE(fx, nullptr);
        EXPECT_EQ(fx, activeCopy(ownPool(c.script, c.pool)));
        // The event's name decides which of the two anchors applies, so a charge shown at the
        // other skill's anchor fails the comparison of x, provided the two anchors differ in x.
        plat::Transform* anchor = (std::string(c.event) == "Skill2TuLuc" ? s.skill2TuLuc : s.skill3TuLuc).get();
        ASSERT_NE(anchor, nullptr);
        EXPECT_NEAR(fx->transform().position().x, anchor->position().x, 1e-4f);
        // fx still points to the object after the stop, which lets the test see that it was
        // hidden.
        s.SkillStopTuLuc();
        EXPECT_FALSE(fx->activeSelf());
    }
}

TEST_F(ThorWolverineTest, AnchorsAreTheFormsChildrenSixAndSevenOrSevenAndEight) {
    for (const ScriptCase& c : kScripts) {
        SCOPED_TRACE(c.script);
        nextCase();
        SkillScript& s = cast(c, ClanSkill::Player, {0, 0}, 1);
        // The awakened forms' anchors sit one place later among the children: 7 and 8 instead of 6
        // and 7. The scripts find them by position, so adding or reordering a child before them
        // would shift both.
        const int first = c.awakened ? 7 : 6;
        EXPECT_EQ(s.skill2TuLuc.get(), s.transform().child(first));
        EXPECT_EQ(s.skill3TuLuc.get(), s.transform().child(first + 1));
    }
}

}  // namespace
