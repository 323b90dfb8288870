// The rows file: a share written as m/n is the single-precision quotient the game computes,
// species tables may name an earlier one, and every broken entry fails naming the file, the
// script and the member.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/data/DataError.h"
#include "skills/SkillRows.h"

namespace {

using namespace Base;

// Each test its own file: ctest may run them at once.
std::string writeRows(const std::string& name, const std::string& text) {
    // The name becomes part of the file name, so tests that may run at once need different names.
    // Calls with the same name overwrite the file, which suits cases that run one after another.
    const auto path = std::filesystem::temp_directory_path() / ("heroes_skill_rows_" + name + ".json");
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // text is complete on disk before a caller loads the path.
    std::ofstream(path) << text;
    return path.string();
}

TEST(SkillRows, SharesDefaultsAndSpeciesReadAsTheGameUsesThem) {
    const SkillRows rows = SkillRows::load(writeRows("good", R"({"scripts": {
        "A": {"base": "BaseAwakenSkill", "rows": [
            {"event": "Skill2", "kind": "Hit", "effect": "shared:effectHitPooler", "base": "Skill2",
             "fraction": "1/3", "fractionFinal": 0.5, "push": "SttAtLeast", "pushFrom": 2}]},
        "E": {"base": "BaseCreepSkill", "species": {
            "Elite1": [{"event": "Skill3", "kind": "Bullet", "pool": "skill3Elite1Pooler", "base": "Skill3", "fraction": 1}],
            "Elite2": [{"event": "Skill3", "kind": "Bullet", "pool": "skill3Elite2Pooler", "base": "Skill3", "fraction": 1}],
            "Elite3": "Elite2", "Elite4": "Elite1"}}}})"));
    const SkillRows::Script* a = rows.find("A");
    ASSERT_NE(a, nullptr);
    // A script written with plain rows and no species is read through index 0.
    const SkillHandler& r = a->species[0].at(0);
    // Compared exactly on purpose: dividing in single precision must give the same bits, which a
    // rounded decimal such as 0.333 would not.
    EXPECT_EQ(r.fraction, 1.f / 3.f);
    // The row has both shares, and for argument 1 the final one wins: 0.5, not 1/3.
    EXPECT_EQ(r.share(1), 0.5f);
    // The "shared:" prefix ends up as a flag and is cut from the name.
    EXPECT_TRUE(r.effect.shared);
    EXPECT_EQ(r.effect.name, "effectHitPooler");
    // The threshold is inclusive: with pushFrom 2, 1 does not push and 2 does.
    EXPECT_FALSE(r.pushes(1));
    EXPECT_TRUE(r.pushes(2));
    // The row leaves out spot, scaling and anchor, so these three values are the defaults that
    // shorter rows rely on.
    EXPECT_EQ(r.spot, Spot::AttackPoint);
    EXPECT_EQ(r.scaling, Scaling::CasterXY);
    EXPECT_EQ(r.anchor, 2);
    const SkillRows::Script* e = rows.find("E");
    ASSERT_NE(e, nullptr);
    // Index 2 is Elite3, which names Elite2, and index 3 is Elite4, which names Elite1. The
    // crossed names would expose a loader that just repeats the table before.
    EXPECT_EQ(e->species[2].at(0).pool.name, "skill3Elite2Pooler");
    EXPECT_EQ(e->species[3].at(0).pool.name, "skill3Elite1Pooler");
}

TEST(SkillRows, ABrokenEntryFailsNamingTheFileTheScriptAndTheMember) {
    // A valid row by itself, so the cases built from it fail for their repetition or their species
    // order and not for the row.
    const char* kRow = R"({"event": "Skill1", "kind": "Bullet", "base": "Bullet", "fraction": 1})";
    struct Case {
        const char* what;
        std::string script;
        const char* member;
    };
    const Case cases[] = {
        {"an unknown kind", R"({"base": "B", "rows": [{"event": "Skill1", "kind": "Laser"}]})", "kind"},
        {"no kind", R"({"base": "B", "rows": [{"event": "Skill1"}]})", "kind"},
        {"a share over zero",
         R"({"base": "B", "rows": [{"event": "Skill1", "kind": "Hit", "base": "Skill2", "fraction": "1/0"}]})",
         "fraction"},
        {"a damaging row without a share",
         R"({"base": "B", "rows": [{"event": "Skill1", "kind": "Hit", "base": "Skill2"}]})", "fraction"},
        {"a repeated event", std::string(R"({"base": "B", "rows": [)") + kRow + "," + kRow + "]}", "event"},
        {"an anchor that is not a charge anchor",
         R"({"base": "B", "rows": [{"event": "Skill2TuLuc", "kind": "Charge", "anchor": 4}]})", "anchor"},
        {"rows and species at once", std::string(R"({"base": "B", "rows": [], "species": {}})"), "rows"},
        {"a species naming a later one",
         std::string(R"({"base": "B", "species": {"Elite1": "Elite2", "Elite2": [)") + kRow +
             R"(], "Elite3": "Elite2", "Elite4": "Elite2"}})",
         "Elite1"},
    };
    for (const Case& c : cases) {
        // The trace names the case, as all of them write to the same path.
        SCOPED_TRACE(c.what);
        const std::string path = writeRows("broken", R"({"scripts": {"Broken": )" + c.script + "}}");
        try {
            SkillRows::load(path);
            // This records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const plat::DataError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("heroes_skill_rows_broken.json"), std::string::npos) << message;
            // The search is case-sensitive, so the lower-case "broken" in the file name cannot
            // stand in for the script's name.
            EXPECT_NE(message.find("Broken"), std::string::npos) << message;
            EXPECT_NE(message.find(c.member), std::string::npos) << message;
        }
    }
}

// A fight converts only the scripts it asks for: what it gets is what reading the whole file gives.
TEST(SkillRows, EachScriptAskedForReadsAsTheWholeFileReadsIt) {
    const SkillRows whole = SkillRows::load();
    ASSERT_FALSE(whole.scripts().empty());
    for (const SkillRows::Script& script : whole.scripts())
        for (size_t k = 0; k < SkillRows::kSpecies; ++k) {
            const auto asked = SkillRows::of(script.name, static_cast<Creeps::EliteSpecies>(k));
            // Has to stop the test on a mismatch, since the loop below indexes both lists with the
            // same i.
            ASSERT_EQ(asked.size(), script.species[k].size()) << script.name;
            for (size_t i = 0; i < asked.size(); ++i) {
                const SkillHandler& a = asked[i];
                const SkillHandler& b = script.species[k][i];
                EXPECT_EQ(a.event, b.event) << script.name;
                EXPECT_EQ(a.kind, b.kind) << script.name << " " << a.event;
                EXPECT_EQ(a.pool.name, b.pool.name) << script.name << " " << a.event;
                EXPECT_EQ(a.effect.name, b.effect.name) << script.name << " " << a.event;
                EXPECT_EQ(a.base, b.base) << script.name << " " << a.event;
                EXPECT_EQ(a.fraction, b.fraction) << script.name << " " << a.event;
                EXPECT_EQ(a.push, b.push) << script.name << " " << a.event;
                EXPECT_EQ(a.spot, b.spot) << script.name << " " << a.event;
                EXPECT_EQ(a.duration, b.duration) << script.name << " " << a.event;
            }
        }
    // An unknown script gives an empty list and does not throw.
    EXPECT_TRUE(SkillRows::of("NoSuchScript").empty());
}

}  // namespace
