// The authored content against the code: every clip of data/clips fires only names of the
// event vocabulary and ends its skills with the end of the cinematic and of the skill; every
// combatant has its script's clips; and for every script that is built, every event its clips
// fire has a handler, every pool its table names exists, each skill clip spends exactly its
// damage budget, and the tick that knocks back comes last.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/CharacterState.h"
#include "platform/anim/AnimatorController.h"
#include "platform/app/Application.h"
#include "skills/CombatantClips.h"
#include "skills/CombatantMap.h"
#include "skills/SkillRows.h"
#include "skills/SkillScriptCatalogue.h"

namespace {

using namespace Base;
using nlohmann::json;

// The tests read the clip documents, the combatant map and the rows file, and hold them against
// each other and against the script catalogue built into the program. The name sets here are the
// vocabulary that clip events and handler rows are checked with. The map leads to the scripts, a
// script's name leads to its clips file, and the catalogue gives the handler rows that the clips'
// events are matched to. The last tests look at the loaded controllers rather than at the JSON.
const std::set<std::string> kBaseEvents = {"Walk",         "Run",       "Buff",         "Defend",
                                           "EndHit",       "Jump",      "EndJump",      "EndAttack",
                                           "EndSkill",     "ResetIdle", "NormalAttack", "SkillStopTuLuc",
                                           "DashToTarget", "StartTele", "StopTele",     "SkillEndPlayCam"};
// The vocabulary test accepts these names in any clip. The handler test accepts them without a row
// only for scripts on BaseForm1Skill or BaseForm2Skill.
const std::set<std::string> kAwakening = {"TuLuc_LevelUp", "LevelUp"};
// These names need a row in the script's own table. A new script event has to be added here too,
// or both the clips that fire it and the row that handles it fail.
const std::set<std::string> kScriptEvents = {
    "Skill1",      "Skill2TuLuc", "Skill2",         "Skill2Instance", "DamToTarget",  "DamToTarget1", "DamToTargetPush",
    "Skill3TuLuc", "Skill3",      "Skill3Instance", "Skill3ToTarget", "Skill3Effect", "DamToTarget3"};

// A file that cannot be opened records a failure and gives an empty object, so the caller goes on
// and must check for a key before reading it. Malformed JSON throws out of the test instead.
json readContent(const std::string& relative) {
    std::ifstream in(std::filesystem::path(plat::Application::contentPath()) / relative);
    EXPECT_TRUE(in.good()) << relative;
    return in ? json::parse(in) : json::object();
}

bool isSkillClip(const std::string& name) { return name == "skill1" || name == "skill2" || name == "skill3"; }

// Any name other than skill1 and skill2 ends up as Skill3, so callers have to make sure with
// isSkillClip that they hold a skill clip.
DamageBase budgetOf(const std::string& clip) {
    if (clip == "skill1") return DamageBase::Bullet;
    if (clip == "skill2") return DamageBase::Skill2;
    return DamageBase::Skill3;
}

// Rows may name the same script more than once; the set makes each script come up a single time,
// in sorted order.
std::set<std::string> scriptsInMap() {
    std::set<std::string> out;
    const CombatantMap map = CombatantMap::load();
    for (const auto& row : map.rows()) out.insert(row.script);
    return out;
}

// A fight converts only the rows it asks for: each reads as the whole file's read gives it.
TEST(CombatantMapRows, EachRowAskedForReadsAsTheWholeFileReadsIt) {
    const CombatantMap whole = CombatantMap::load();
    const CombatantMap& asked = CombatantMap::current();
    for (const CombatantMap::Row& row : whole.rows()) {
        const CombatantMap::Row* got = asked.find(row.id);
        ASSERT_NE(got, nullptr) << characterStateName(row.id);
        EXPECT_EQ(got->id, row.id);
        EXPECT_EQ(got->script, row.script) << characterStateName(row.id);
        EXPECT_EQ(got->base, row.base) << characterStateName(row.id);
        EXPECT_EQ(got->layout, row.layout) << characterStateName(row.id);
        EXPECT_EQ(got->ratio, row.ratio) << characterStateName(row.id);
        EXPECT_EQ(got->sex, row.sex) << characterStateName(row.id);
        EXPECT_EQ(got->zoomSkill2, row.zoomSkill2) << characterStateName(row.id);
        EXPECT_EQ(got->zoomSkill3, row.zoomSkill3) << characterStateName(row.id);
        EXPECT_EQ(got->awake, row.awake) << characterStateName(row.id);
        EXPECT_EQ(got->eliteSpecies, row.eliteSpecies) << characterStateName(row.id);
    }
    // The loop has found every row of the whole file in the asked map. Equal sizes add the other
    // direction: the asked map holds no extra rows.
    EXPECT_EQ(asked.rows().size(), whole.rows().size());
    EXPECT_EQ(asked.find(static_cast<CharacterState>(43)), nullptr);  // between the heroes and the creeps
    // Ids without a row, negative ones included, have to give null. A lookup that used the id as
    // an index would need a range check to pass this.
    EXPECT_EQ(asked.find(static_cast<CharacterState>(-1)), nullptr);
    EXPECT_EQ(asked.find(static_cast<CharacterState>(5000)), nullptr);
}

TEST(CombatantMapRows, ABrokenFileFailsNamingTheEntryAndTheMember) {
    // A complete, valid entry. Each case below breaks one thing in it, so that the error raised
    // can only be about that one thing.
    const json first = {{"id", "DeadpoolForm1"},  {"script", "DeadPoolForm1Event"}, {"base", "BaseForm1Skill"},
                        {"layout", "FirstForm"},  {"ratio", "CharacterNormal"},     {"sex", "Male"},
                        {"zoomSkill2", "Normal"}, {"zoomSkill3", "Near"},           {"awake", "DeadpoolForm2"}};
    json noAwake = first;
    noAwake.erase("awake");
    json badSex = first;
    // The entry gets an id of its own because it follows the first one in the file; with the same
    // id the repeat error could come up before the one about the sex.
    badSex["id"] = "DeadpoolForm2";
    badSex["sex"] = "Other";
    struct Case {
        const char* name;
        json rows;
        const char* expected;
    } cases[] = {
        {"repeat", json::array({first, first}), "repeats an earlier entry"},
        {"awake", json::array({noAwake}), "a first form names its awakened form"},
        {"sex", json::array({first, badSex}), "unknown value \"Other\""},
    };
    for (const Case& c : cases) {
        const auto path =
            std::filesystem::temp_directory_path() / ("heroes_combatant_map_" + std::string(c.name) + ".json");
        // The stream is a temporary, destroyed at the end of this statement, which flushes and
        // closes the file before load opens it.
        std::ofstream(path) << json{{"combatants", c.rows}}.dump();
        try {
            CombatantMap::load(path.string());
            ADD_FAILURE() << c.name << ": no error";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << c.name << ": " << e.what();
        }
        std::filesystem::remove(path);
    }
}

TEST(ContentCheck, EveryCombatantHasARowAndItsScriptsClips) {
    const CombatantMap map = CombatantMap::load();
    for (CharacterState id : allCharacterStates()) {
        // None stands for no combatant and has no row, which is also why the count at the end is
        // one less than the number of states.
        if (id == CharacterState::None) continue;
        const CombatantMap::Row* row = map.find(id);
        ASSERT_NE(row, nullptr) << characterStateName(id);
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(plat::Application::contentPath()) /
                                            CombatantClips::scriptClipsPath(row->script)))
            << row->script;
        if (row->layout == CombatantMap::Layout::FirstForm) {
            // The awakened form is optional in a row, so it must be known to be there before the
            // next line dereferences it.
            ASSERT_TRUE(row->awake) << characterStateName(id);
            const CombatantMap::Row* awake = map.find(*row->awake);
            ASSERT_NE(awake, nullptr);
            EXPECT_EQ(awake->layout, CombatantMap::Layout::AwakenedForm);
        }
        if (row->base == "BaseCreepSkill") {
            // No skill 3 for creeps: their ratio record gives it no cost, hence no weight.
            const bool creep = row->script.find("CreepEvent") != std::string::npos;
            if (creep) {
                EXPECT_EQ(row->ratio, CharacterRatioState::CreepWithSkill2) << characterStateName(id);
            }
        }
    }
    // Every state but None was found above, so an equal count rules out rows for anything else.
    EXPECT_EQ(map.rows().size(), allCharacterStates().size() - 1);
}

TEST(ContentCheck, EveryClipFiresOnlyKnownEventsAndEverySkillClipEndsTheCinematicAndTheSkill) {
    std::vector<std::string> files = {CombatantClips::kShared};
    for (const std::string& s : scriptsInMap()) files.push_back(CombatantClips::scriptClipsPath(s));
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const json doc = readContent(file);
        // Indexing a const json object with a missing key is undefined, so the key is checked
        // before the loop. This also stops on the empty object that readContent gives for a
        // missing file.
        ASSERT_TRUE(doc.contains("clips"));
        for (auto it = doc["clips"].begin(); it != doc["clips"].end(); ++it) {
            SCOPED_TRACE(it.key());
            const float length = it.value()["length"].get<float>();
            const json& events = it.value()["events"];
            float last = 0;
            for (const json& e : events) {
                const std::string name = e["name"];
                EXPECT_TRUE(kBaseEvents.count(name) || kAwakening.count(name) || kScriptEvents.count(name)) << name;
                const float t = e["time"].get<float>();
                // Events may share a time: 0.2, 0.2, 0.5 passes, while 0.5, 0.4 fails. As last
                // starts at 0, a negative time fails too.
                EXPECT_GE(t, last) << "in time order";
                EXPECT_LE(t, length + 1e-4f);
                last = t;
            }
            if (isSkillClip(it.key())) {
                // The size is unsigned, so with a single event size() - 2 would wrap to a huge
                // index. Since the events are in time order, the last two in the list are also the
                // last two to fire.
                ASSERT_GE(events.size(), 2u);
                EXPECT_EQ(events[events.size() - 2]["name"], "SkillEndPlayCam");
                EXPECT_EQ(events[events.size() - 1]["name"], "EndSkill");
            }
        }
    }
}

// Checks each script's table on its own first, then walks its clips and plays the damage through
// the table: every event is matched to a row, and the shares and pushes of the damaging ones are
// followed in firing order.
TEST(ContentCheck, BuiltScriptsHandleTheirClipsWithPoolsThatExistAndSpendTheirBudgets) {
    for (const SkillScriptCatalogue::Entry& script : SkillScriptCatalogue::all()) {
        SCOPED_TRACE(std::string(script.name));
        const auto rows = script.handlers();
        for (const SkillHandler& row : rows) {
            SCOPED_TRACE(std::string(row.event));
            EXPECT_TRUE(kScriptEvents.count(std::string(row.event)));
            for (PoolName pool : {row.pool, row.enemyPool, row.effect, row.effectZero})
                EXPECT_TRUE(SkillScriptCatalogue::poolExists(script, pool)) << pool.name;
        }
        const std::string file = CombatantClips::scriptClipsPath(script.name);
        // A catalogue entry without a clips file has had its table checked by now and has no
        // events to walk.
        if (!std::filesystem::exists(std::filesystem::path(plat::Application::contentPath()) / file)) continue;
        const json doc = readContent(file);
        EXPECT_EQ(doc["base"], std::string(script.base));
        const bool awakens = script.base == "BaseForm1Skill" || script.base == "BaseForm2Skill";
        for (auto it = doc["clips"].begin(); it != doc["clips"].end(); ++it) {
            SCOPED_TRACE(it.key());
            float spent = 0;
            bool damaging = false, pushed = false, lastPushes = false;
            for (const json& e : it.value()["events"]) {
                const std::string name = e["name"];
                // An event without an integer counts as 0. The row's share and push may both
                // depend on this number.
                const int stt = e.value("int", 0);
                const SkillHandler* row = nullptr;
                for (const SkillHandler& r : rows)
                    if (r.event == name) row = &r;
                const bool base = kBaseEvents.count(name) || (awakens && kAwakening.count(name));
                EXPECT_TRUE(row || base) << name << " has no handler";
                if (!row || row->base == DamageBase::None) continue;
                // Outside a skill clip budgetOf would answer Skill3, and the comparison below
                // would mean nothing.
                ASSERT_TRUE(isSkillClip(it.key())) << name << " outside a skill clip";
                EXPECT_EQ(row->base, budgetOf(it.key())) << name << " spends another skill's damage";
                // A Spread row counts its share three times: with a share of 1/3, one event spends
                // the whole budget.
                spent += row->share(stt) * (row->kind == HandlerKind::Spread ? 3.f : 1.f);
                const bool pushes = row->pushes(stt);
                // Once a tick has pushed, each later one has to push as well: no, no, yes passes
                // and yes, no fails.
                EXPECT_FALSE(pushed && !pushes) << name << ": a tick without knock-back after one with";
                pushed = pushed || pushes;
                lastPushes = pushes;
                damaging = true;
            }
            // Clips that deal no damage, such as a walk, have no budget to meet.
            if (!damaging) continue;
            // Four ticks of 0.25 pass and three fail with 0.75. The tolerance absorbs the rounding
            // of shares such as 1/11 added up in floats.
            EXPECT_NEAR(spent, 1.f, 1e-4f) << "the budget";
            // The order check above also passes when no tick pushes at all; this line catches that
            // case.
            EXPECT_TRUE(lastPushes) << "the last tick knocks back";
        }
    }
}

// Checked in both directions: a script in the file must be in the catalogue under the same base,
// and a catalogue entry must have rows. Entries whose name equals their base are the base scripts
// themselves and are exempt from the second part.
TEST(ContentCheck, TheRowsFileListsExactlyTheBuiltScriptsUnderTheirOwnBases) {
    const SkillRows rows = SkillRows::load();
    for (const SkillRows::Script& s : rows.scripts()) {
        const SkillScriptCatalogue::Entry* entry = SkillScriptCatalogue::find(s.name);
        ASSERT_NE(entry, nullptr) << s.name << " has rows but no script class";
        EXPECT_EQ(s.base, entry->base) << s.name;
        EXPECT_FALSE(s.species[0].empty()) << s.name;
    }
    for (const SkillScriptCatalogue::Entry& e : SkillScriptCatalogue::all())
        if (e.name != e.base) {
            EXPECT_NE(rows.find(e.name), nullptr) << e.name << " has no rows";
        }
}

TEST(ContentCheck, EveryScriptsControllerLoadsAndEverySkillStatePlaysAClipThatEndsTheSkill) {
    for (const std::string& script : scriptsInMap()) {
        SCOPED_TRACE(script);
        std::shared_ptr<const plat::AnimatorController> controller;
        ASSERT_NO_THROW(controller = CombatantClips::controllerFor(script));
        ASSERT_NE(controller, nullptr);
        for (const auto& state : controller->states()) {
            // A state refers to its clip by index into the controller's clips. Going through the
            // states checks what a skill state really plays after loading, not just what the JSON
            // lists.
            const plat::AnimationClip& clip = controller->clips()[static_cast<size_t>(state.clip)];
            if (!isSkillClip(clip.name)) continue;
            ASSERT_GE(clip.events.size(), 2u) << state.name;
            EXPECT_EQ(clip.events[clip.events.size() - 2].name, "SkillEndPlayCam") << state.name;
            EXPECT_EQ(clip.events.back().name, "EndSkill") << state.name;
        }
    }
}

// What tells two controllers apart, or empty when they are the same in every part an animator
// reads.
std::string difference(const plat::AnimatorController& a, const plat::AnimatorController& b) {
    // Returns at the first difference it meets. Each list's size is compared before its elements,
    // so the index taken from a is also valid in b. Floats are compared exactly, since both
    // controllers should come from the same numbers.
    if (a.source() != b.source()) return "source " + a.source() + " / " + b.source();
    if (a.defaultState() != b.defaultState()) return "default state";
    if (a.parameters().size() != b.parameters().size()) return "parameter count";
    for (size_t i = 0; i < a.parameters().size(); ++i) {
        const auto &p = a.parameters()[i], &q = b.parameters()[i];
        if (p.name != q.name || p.type != q.type || p.defaultFloat != q.defaultFloat || p.defaultInt != q.defaultInt ||
            p.defaultBool != q.defaultBool)
            return "parameter " + p.name;
    }
    // The order of clips counts as well as their content, because states refer to them by index.
    if (a.clips().size() != b.clips().size()) return "clip count";
    for (size_t i = 0; i < a.clips().size(); ++i) {
        const auto &c = a.clips()[i], &d = b.clips()[i];
        if (c.name != d.name || c.length != d.length || c.loop != d.loop || c.events.size() != d.events.size())
            return "clip " + c.name + " / " + d.name;
        for (size_t e = 0; e < c.events.size(); ++e)
            if (c.events[e].name != d.events[e].name || c.events[e].time != d.events[e].time ||
                c.events[e].intParameter != d.events[e].intParameter)
                return "clip " + c.name + " event " + std::to_string(e);
    }
    if (a.states().size() != b.states().size()) return "state count";
    for (size_t i = 0; i < a.states().size(); ++i) {
        const auto &s = a.states()[i], &t = b.states()[i];
        if (s.name != t.name || s.clip != t.clip || s.speed != t.speed || s.transitions != t.transitions)
            return "state " + s.name;
        if (a.exitTimedTransitions(static_cast<int>(i)) != b.exitTimedTransitions(static_cast<int>(i)))
            return "exit-timed transitions of " + s.name;
    }
    if (a.anyStateTransitions() != b.anyStateTransitions()) return "any-state transitions";
    if (a.transitions().size() != b.transitions().size()) return "transition count";
    for (size_t i = 0; i < a.transitions().size(); ++i) {
        const auto &t = a.transitions()[i], &u = b.transitions()[i];
        // The condition counts are compared here so that the loop below can index both lists.
        if (t.from != u.from || t.to != u.to || t.hasExitTime != u.hasExitTime || t.exitTime != u.exitTime ||
            t.duration != u.duration || t.conditions.size() != u.conditions.size())
            return "transition " + std::to_string(i);
        for (size_t c = 0; c < t.conditions.size(); ++c) {
            const auto &x = t.conditions[c], &y = u.conditions[c];
            if (x.parameter != y.parameter || x.op != y.op || x.floatValue != y.floatValue ||
                x.intValue != y.intValue || x.boolValue != y.boolValue)
                return "transition " + std::to_string(i) + " condition " + std::to_string(c);
        }
    }
    return "";
}

// The controllers a fight uses share the reading of the shared part; each must be what reading
// its whole merged document gives.
TEST(ContentCheck, EveryScriptsControllerIsItsMergedDocumentRead) {
    for (const std::string& script : scriptsInMap()) {
        SCOPED_TRACE(script);
        const auto shared = CombatantClips::controllerFor(script);
        // difference compares source() first, so the label given to parse is put together from the
        // shared controller file and the script's clips file to match the other controller's.
        const auto whole = plat::AnimatorController::parse(
            CombatantClips::document(script),
            std::string(CombatantClips::kController) + " + " + CombatantClips::scriptClipsPath(script));
        ASSERT_NE(shared, nullptr);
        ASSERT_NE(whole, nullptr);
        // Comparing with the empty string makes a failure print the first part that differs.
        EXPECT_EQ(difference(*shared, *whole), "");
    }
}

}  // namespace
