// Every built script, as each side it can fight on, plays each of its skill clips through its
// animator with the opponent in the line of fire: the hits add up to the skill's budget, at
// most one knocks back and only the last, the cinematic and the skill end, nothing pooled is
// still shown 5 s later and every event of the clip has a receiver. Then each damaging skill
// again, with the caster knocked out of SKILL at its first hit: nothing guarded hurts after
// that (throws and projectiles already on their way still land).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fight/ObjectPoolerManager.h"
#include "platform/anim/Animator.h"
#include "platform/app/Log.h"
#include "skills/CombatantClips.h"
#include "skills/CombatantMap.h"
#include "skills/SkillScriptCatalogue.h"
#include "tests/skills/SkillFixture.h"
#include "tests/skills/SweepFight.h"

namespace {

using namespace Base;
using Other::PoolerManager::ObjectPoolerManager;

// The fight runs in fixed steps of a sixtieth of a second, so the two limits below are 8 s for a
// skill and 5 s for what it leaves behind.
constexpr float kStep = 1.f / 60.f;
constexpr int kMaxSkillFrames = 60 * 8;
constexpr int kAfterFrames = 60 * 5;
constexpr const char* kSkills[] = {"skill1", "skill2", "skill3"};

// Scripts without handlers are left out, as they have nothing to sweep. The names returned here
// are the test parameters.
std::vector<std::string> builtScripts() {
    std::vector<std::string> out;
    for (const auto& e : SkillScriptCatalogue::all())
        if (!e.handlers().empty()) out.emplace_back(e.name);
    return out;
}

// The skill is an index into kSkills: 0 is skill1, whose budget is BulletDamage, and 1 and 2 are
// skill2 and skill3.
float budget(const SkillScript& s, int skill) {
    return skill == 0 ? s.BulletDamage : skill == 1 ? s.Skill2Damage : s.Skill3Damage;
}

class SkillSweep : public skilltest::SkillFixture, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        SkillFixture::SetUp();
        driver().setStepSize(kStep);
        entry = SkillScriptCatalogue::find(GetParam());
        ASSERT_NE(entry, nullptr);
        for (const auto& r : CombatantMap::current().rows())
            if (r.script == entry->name) {
                // The first combatant that uses the script supplies the id, layout and ratio for
                // every arena; later ones with the same script are not tried. The pointer refers
                // into the map's own rows, so the loop must go by reference.
                row = &r;
                break;
            }
        ASSERT_NE(row, nullptr) << "no combatant fights with " << GetParam();
        controller = CombatantClips::controllerFor(std::string(entry->name));
        ASSERT_NE(controller, nullptr);
    }

    // The cast holds because arena() puts a SweepFight into fake; call this after arena().
    skilltest::SweepFight& sweep() { return static_cast<skilltest::SweepFight&>(fight()); }

    // A fresh arena: the caster at x 0 facing right, the opponent 4 units ahead.
    SkillScript& arena(ClanSkill side) {
        nextCase();
        // The old fight is destroyed before the new one is built. Assignment alone would construct
        // the new one while the old one still existed.
        fake.reset();
        fake = std::make_unique<skilltest::SweepFight>();
        opponent(ControllerAccess::opponentOf(side), {4, 0});
        const auto* e = entry;
        auto ctrl = controller;
        SkillScript& s = form<SkillScript>(
            row->id, side, {0, 0}, 1,
            [e, ctrl](plat::GameObject& f) -> SkillScript& {
                // The animator has its controller before the script is added to the same object.
                f.addComponent<plat::Animator>().setController(ctrl);
                return e->add(f);
            },
            row->layout == CombatantMap::Layout::AwakenedForm, row->ratio);
        // The clip is played directly on the animator, so nothing else here puts the caster into
        // SKILL. Guarded hits need that state, and without it the budget would not be spent.
        fight().side(side).state = PlayerState::SKILL;
        return s;
    }

    // Goes from the clip's events to their handlers, because an event name such as DamToTarget
    // does not tell which skill it belongs to. One event whose handler has a damage base is
    // enough.
    bool clipDamages(int skill) const {
        for (const auto& clip : controller->clips()) {
            if (clip.name != kSkills[skill]) continue;
            for (const auto& ev : clip.events)
                if (const SkillHandler* r = handlerOf(ev.name); r && r->base != DamageBase::None) return true;
        }
        return false;
    }
    bool clipFires(int skill, HandlerKind kind) const {
        for (const auto& clip : controller->clips()) {
            if (clip.name != kSkills[skill]) continue;
            for (const auto& ev : clip.events)
                if (const SkillHandler* r = handlerOf(ev.name); r && r->kind == kind) return true;
        }
        return false;
    }
    // Null for an event no handler takes; callers must check, since a clip may hold such events.
    const SkillHandler* handlerOf(std::string_view event) const {
        for (const SkillHandler& r : entry->handlers())
            if (r.event == event) return &r;
        return nullptr;
    }

    bool skillEnded(ClanSkill side) const {
        for (const auto& r : fake->side(side).relays)
            if (r == "EventEndSkill") return true;
        return false;
    }

    // Pooled copies the script or its projectiles may still show.
    int shownCopies(const SkillScript& s) const {
        // A sum over handlers, so a pool named by two rows is counted twice. That is harmless for
        // the checks against zero, but the result is not an exact number of copies.
        int n = 0;
        for (const SkillHandler& r : s.handlers()) {
            const auto& pools = s.poolsOf(r);
            n += activeCopies(pools.object) + activeCopies(pools.effect) + activeCopies(pools.effectZero);
        }
        // These pools belong to the manager and not to a handler, so the loop above does not cover
        // them. The manager may be absent.
        if (auto* m = ObjectPoolerManager::Instance())
            n += activeCopies(m->effectHitPooler) + activeCopies(m->skill1CreepPooler);
        return n;
    }
    int inFlight(const SkillScript& s, HandlerKind kind) const {
        int n = 0;
        for (const SkillHandler& r : s.handlers())
            if (r.kind == kind) n += activeCopies(s.poolsOf(r).object);
        // Bullets may also come from the manager's creep pool, which has no handler of its own to
        // count it.
        if (kind == HandlerKind::Bullet)
            if (auto* m = ObjectPoolerManager::Instance()) n += activeCopies(m->skill1CreepPooler);
        return n;
    }
    // Shots, launched (or waiting) orbs and fanned balls.
    int projectiles(const SkillScript& s) const {
        return inFlight(s, HandlerKind::Bullet) + inFlight(s, HandlerKind::Orb) + inFlight(s, HandlerKind::Spread);
    }

    // Scripts based on BaseCreepSkill are swept on the enemy side only.
    std::vector<ClanSkill> sides() const {
        if (entry->base == "BaseCreepSkill") return {ClanSkill::Enemy};
        return {ClanSkill::Player, ClanSkill::Enemy};
    }

    const SkillScriptCatalogue::Entry* entry = nullptr;
    const CombatantMap::Row* row = nullptr;
    std::shared_ptr<const plat::AnimatorController> controller;
};

TEST_P(SkillSweep, EverySkillSpendsItsBudgetEndsAndLeavesNothingShown) {
    for (ClanSkill side : sides()) {
        for (int skill = 0; skill < 3; ++skill) {
            SCOPED_TRACE(std::string(side == ClanSkill::Player ? "player " : "enemy ") + kSkills[skill]);
            // Starts before the arena is built, so a complaint about a missing receiver is caught
            // from the first frame on.
            plat::Log::Capture log;
            SkillScript& s = arena(side);
            const ClanSkill victim = s.opponentSide();
            // A clip without a damaging event must deal nothing, so its expected sum is 0 and any
            // hit counts against it.
            const float expected = clipDamages(skill) ? budget(s, skill) : 0.f;
            if (clipDamages(skill)) {
                ASSERT_GT(expected, 0.f);
            }
            s.gameObject().getComponent<plat::Animator>()->play(kSkills[skill]);
            // Gives up after kMaxSkillFrames, so the reason for stopping is checked right after.
            driver().runUntil([&] { return skillEnded(side); }, kMaxSkillFrames);
            ASSERT_TRUE(skillEnded(side)) << "the clip ends the skill";
            // The state is set back by hand once the skill has ended. The frames that follow let
            // projectiles land, and their damage still counts, which is why the hits are summed
            // only afterwards.
            fight().side(side).state = PlayerState::IDLE;
            driver().runFrames(kAfterFrames);

            float dealt = 0;
            int pushes = 0;
            bool lastPushes = false, pushedEarly = false;
            for (const auto& l : sweep().landed) {
                EXPECT_EQ(l.victim, victim);
                dealt += l.damage;
                // Becomes true when a hit without a push follows one with a push. The order no,
                // no, push is accepted; push, no is not.
                pushedEarly = pushedEarly || (lastPushes && !l.push);
                pushes += l.push ? 1 : 0;
                lastPushes = l.push;
            }
            // Shares such as 1/3 or 1/12 do not add up exactly in floats. The tolerance is a
            // thousandth of the budget, but at least 0.001: for a budget of 200 it is 0.2.
            EXPECT_NEAR(dealt, expected, 1e-3f * std::max(1.f, expected)) << "the skill's budget";
            // One knock-back, the last hit's; a fan's three balls each knock back as they land.
            EXPECT_LE(pushes, clipFires(skill, HandlerKind::Spread) ? 3 : 1);
            EXPECT_FALSE(pushedEarly) << "only the last hits knock back";
            if (pushes > 0) {
                EXPECT_TRUE(lastPushes) << "the last hit knocks back";
            }
            bool zoomedOut = false;
            // rfind with position 0 matches only at the start, so this accepts any call that
            // begins with ZoomOut, whatever follows.
            for (const auto& c : fake->calls) zoomedOut = zoomedOut || c.rfind("ZoomOut", 0) == 0;
            EXPECT_TRUE(zoomedOut) << "the cinematic ends, which puts the fight back to Playing";
            EXPECT_EQ(shownCopies(s), 0) << "pooled copies still shown 5 s after the skill";
            EXPECT_FALSE(log.contains("has no receiver"));
        }
    }
}

TEST_P(SkillSweep, AnInterruptedSkillDealsNoFurtherGuardedDamage) {
    for (ClanSkill side : sides()) {
        for (int skill = 0; skill < 3; ++skill) {
            if (!clipDamages(skill)) continue;
            SCOPED_TRACE(std::string(side == ClanSkill::Player ? "player " : "enemy ") + kSkills[skill]);
            SkillScript& s = arena(side);
            auto* animator = s.gameObject().getComponent<plat::Animator>();
            animator->play(kSkills[skill]);
            // Knocked out of SKILL as its first hit lands (or its first projectile is on its way).
            driver().runUntil(
                [&] {
                    return !sweep().landed.empty() || projectiles(s) > 0 || inFlight(s, HandlerKind::Throw) > 0 ||
                           skillEnded(side);
                },
                kMaxSkillFrames);
            // No frame runs between this change and the counts below, so they describe the moment
            // of the interruption.
            fight().side(side).state = PlayerState::HIT;
            const size_t before = sweep().landed.size();
            // Taken before the local variable named projectiles is declared, which hides the
            // method for the rest of the block.
            const int bullets = projectiles(s);
            const int throws = inFlight(s, HandlerKind::Throw);
            driver().runFrames(kMaxSkillFrames);
            int direct = 0, projectiles = 0;
            // Only hits after the interruption are sorted. With one throw and two orbs in the air,
            // at most one direct hit and two others may follow.
            for (size_t i = before; i < sweep().landed.size(); ++i) (sweep().landed[i].direct ? direct : projectiles)++;
            EXPECT_LE(direct, throws) << "only throws already in the air land";
            EXPECT_LE(projectiles, bullets) << "only projectiles already on their way land";
            EXPECT_EQ(shownCopies(s), 0);
        }
    }
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique, so
// script names must keep to that.
INSTANTIATE_TEST_SUITE_P(Built, SkillSweep, ::testing::ValuesIn(builtScripts()),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
