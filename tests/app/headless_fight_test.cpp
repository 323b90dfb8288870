// Whole fights without a window: each pairing of the table plays to its end, with the scripts
// of its combatants, and two runs with the same options give the same fight frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/HeadlessFight.h"
#include "core/GameTables.h"
#include "core/InformationDictionary.h"
#include "fight/EnemyIngameController.h"
#include "fight/IngameCanvasController.h"
#include "fight/PlayerIngameController.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "skills/CombatantBuilder.h"
#include "skills/SkillScript.h"
#include "support/GameFixture.h"

namespace {

class HeadlessFightTest : public gametest::GameFixture {
protected:
    void processStarted(plat::Engine&) override { HeadlessFight::prepare(); }

    HeadlessFight::Report play(const HeadlessFight::Options& o) {
        restart();
        return HeadlessFight::run(engine(), o);
    }
};

TEST_F(HeadlessFightTest, FightsOfTheTableEndAndRepeatExactly) {
    struct Case {
        CharacterState player, enemy;
        DataUtils::TYPE_AI ai;
        uint64_t seed;
        int team;
    };
    const Case cases[] = {
        {CharacterState::ThorForm1, CharacterState::WolverineForm1, DataUtils::TYPE_AI::HARD, 7, 1},
        {CharacterState::WolverineForm2, CharacterState::ThorForm3, DataUtils::TYPE_AI::EASY, 3, 1},
        {CharacterState::ThorForm2, CharacterState::WolverineForm3, DataUtils::TYPE_AI::EXTTREME, 11, 3},
        // Its enemy took a skill hit in a jump and hung in the air, out of reach, until the clock ran out.
        {CharacterState::DoctorForm2, CharacterState::HulkForm1, DataUtils::TYPE_AI::NORMAL, 3, 1},
    };
    for (const Case& c : cases) {
        HeadlessFight::Options o{c.player, c.enemy, c.ai, c.seed, c.team};
        SCOPED_TRACE(HeadlessFight::format(o, {}));
        restart();
        // The longest time either combatant spent off the ground in one stretch of play (a
        // cinematic or a knock-down holds the fight, and the bodies with it).
        float airborne[2] = {0, 0}, longest = 0;
        const HeadlessFight::Report a = HeadlessFight::run(engine(), o, [&airborne, &longest] {
            const auto* hub = Base::IngameCanvasController::Instance();
            if (!hub || hub->GameState() != Base::GameState::Playing) return;
            const plat::Transform* bodies[2] = {nullptr, nullptr};
            if (const auto* p = hub->playerController.get()) bodies[0] = p->GetPlayerTransform();
            if (const auto* e = hub->enemyController.get()) bodies[1] = e->GetEnemyTransform();
            for (int i = 0; i < 2; ++i) {
                airborne[i] = bodies[i] && bodies[i]->position().y > 0 ? airborne[i] + HeadlessFight::kFrameStep : 0;
                longest = std::max(longest, airborne[i]);
            }
        });
        EXPECT_TRUE(a.ended) << HeadlessFight::format(o, a);
        // A jump or a drop after an airborne skill is over in about a second.
        EXPECT_LT(longest, 3.f) << "a combatant stayed in the air";
        EXPECT_GT(a.frames, 60);
        // Both sides fought: an AI that never attacks fails here.
        EXPECT_GT(a.playerHits, 0) << "the bot landed nothing";
        EXPECT_GT(a.enemyHits, 0) << "the enemy's AI landed nothing";
        if (a.winner == HeadlessFight::Winner::Player) {
            EXPECT_FLOAT_EQ(a.enemyHp, 0.f);
        }
        if (a.winner == HeadlessFight::Winner::Enemy) {
            EXPECT_FLOAT_EQ(a.playerHp, 0.f);
        }
        const HeadlessFight::Report b = play(o);
        EXPECT_EQ(a.trace, b.trace);
        EXPECT_EQ(a.frames, b.frames);
        EXPECT_EQ(HeadlessFight::format(o, a), HeadlessFight::format(o, b));
    }
}

// The trace of a fight is a hash of every frame's positions, hit points, mana, timer and states.
// These are the traces of a small table of fights between built heroes: a change that is not
// meant to change a fight (an optimisation, a refactoring) must leave every one of them as it
// is. Update a value only with a change that means to change fights, and say so in its commit.
TEST_F(HeadlessFightTest, TracesOfTheReferenceFightsArePinned) {
    struct Case {
        const char* player;
        const char* enemy;
        DataUtils::TYPE_AI ai;
        uint64_t seed;
        int team;
        uint64_t trace;
    };
    using AI = DataUtils::TYPE_AI;
    const Case cases[] = {
        {"ThorForm1", "WolverineForm1", AI::HARD, 7, 1, 0xdf2f90c5520b75c5ull},
        {"WolverineForm2", "ThorForm3", AI::EASY, 3, 1, 0x14ddfd28e972140cull},
        {"BlackWidowForm1", "BPantherForm2", AI::NORMAL, 5, 1, 0x427bd745366c204bull},
        {"DeadpoolForm1", "IronManForm1", AI::EXTTREME, 9, 1, 0x4572f953316cb834ull},
        {"IronManForm2", "BlackWidowForm3", AI::HARD, 2, 1, 0x894f572136fe5b6eull},
        {"ThorForm2", "WolverineForm3", AI::EXTTREME, 11, 3, 0x1b65fa1434fc2aa3ull},
    };
    for (const Case& c : cases) {
        HeadlessFight::Options o;
        o.player = *HeadlessFight::parseCombatant(c.player, nullptr);
        o.enemy = *HeadlessFight::parseCombatant(c.enemy, nullptr);
        o.ai = c.ai;
        o.seed = c.seed;
        o.team = c.team;
        const HeadlessFight::Report r = play(o);
        EXPECT_EQ(r.trace, c.trace) << HeadlessFight::format(o, r);
    }
}

TEST_F(HeadlessFightTest, TheCombatantsFightWithTheirOwnSkillScripts) {
    restart();
    HeadlessFight::Options o;
    o.player = CharacterState::WolverineForm1;
    o.enemy = CharacterState::ThorForm2;
    // Only the first frames: both are spawned and registered.
    struct Probe {
        int frames = 0;
        std::string player, enemy;
    } probe;
    HeadlessFight::run(engine(), o, [&probe] {
        if (++probe.frames != 2) return;
        auto* hub = Base::IngameCanvasController::Instance();
        if (!hub || hub->players.empty() || hub->enemies.empty()) return;
        if (auto* s = Base::CombatantBuilder::activeScript(*hub->players[0]))
            probe.player = characterStateName(s->characterState);
        if (auto* s = Base::CombatantBuilder::activeScript(*hub->enemies[0]))
            probe.enemy = characterStateName(s->characterState);
    });
    EXPECT_EQ(probe.player, "WolverineForm1");
    EXPECT_EQ(probe.enemy, "ThorForm2");
}

TEST_F(HeadlessFightTest, NamesAreCharacterStatesAndUnbuiltScriptsAreClearErrors) {
    std::string error;
    EXPECT_EQ(HeadlessFight::parseCombatant("CamBoss12_Boss1", &error), CharacterState::CamBoss12_Boss1);
    EXPECT_FALSE(HeadlessFight::parseCombatant("Thor", &error));
    EXPECT_NE(error.find("unknown combatant 'Thor'"), std::string::npos);
    EXPECT_NE(error.find("CapAmericaForm1"), std::string::npos) << "the valid names are listed";
    EXPECT_NE(error.find("DeadpoolCreep1"), std::string::npos);
    EXPECT_FALSE(HeadlessFight::parseCombatant("None", &error));

    EXPECT_TRUE(HeadlessFight::playable(CharacterState::ThorForm1, &error));
    EXPECT_TRUE(HeadlessFight::playable(CharacterState::HulkForm1, &error));
    EXPECT_FALSE(HeadlessFight::playable(static_cast<CharacterState>(150), &error));
    EXPECT_NE(error.find("is not a combatant"), std::string::npos) << error;
    EXPECT_FALSE(HeadlessFight::parseAi("TUTORIAL"));
    EXPECT_EQ(HeadlessFight::parseAi("EXTTREME"), DataUtils::TYPE_AI::EXTTREME);
}

// A combatant of the table that the combatant map does not list keeps its template's place:
// a copy of it is empty and says why, so that nothing else fights in its place.
// The start registers no combatant template and reads no combatant table: the fight's first
// lookup of a combatant does both.
TEST_F(HeadlessFightTest, TheFirstCombatantLookedUpBringsTheCombatantTemplates) {
    restart();
    EXPECT_FALSE(GameTables::current().characterPrefabInGame.isRead());
    Information::InformationDictionary* lookup = Information::InformationDictionary::Instance();
    ASSERT_NE(lookup, nullptr);
    EXPECT_FALSE(GameTables::current().characterPrefabInGame.isRead()) << "the home scene's lookup reads none";
    const plat::Template* thor = lookup->GetPlayerWithId(CharacterState::ThorForm1);
    ASSERT_TRUE(GameTables::current().characterPrefabInGame.isRead());
    const auto& paths = GameTables::current().characterPrefabInGame->playerPaths;
    const std::string& thorPath = paths.at(static_cast<size_t>(CharacterState::ThorForm1));
    ASSERT_TRUE(plat::Resources::has(thorPath));
    EXPECT_EQ(thor, plat::Resources::load(thorPath));
    EXPECT_NE(lookup->GetEnemyWithId(CharacterState::WolverineForm1), nullptr);
}

TEST_F(HeadlessFightTest, ACopyOfACombatantTheMapLacksIsEmptyAndSaysWhy) {
    namespace fs = std::filesystem;
    const fs::path copy = fs::path(folder) / "content";
    fs::copy(plat::Application::contentPath(), copy, fs::copy_options::recursive);
    const fs::path mapFile = copy / "clips" / "combatants.json";
    nlohmann::json map = nlohmann::json::parse(std::ifstream(mapFile));
    auto& rows = map["combatants"];
    rows.erase(
        std::remove_if(rows.begin(), rows.end(), [](const nlohmann::json& r) { return r["id"] == "DeadpoolCreep1"; }),
        rows.end());
    std::ofstream(mapFile, std::ios::trunc) << map.dump();
    struct KeepContent {
        std::string path = plat::Application::contentPath();
        ~KeepContent() { plat::Application::setContentPath(path); }
    } keep;
    plat::Application::setContentPath(copy.string());
    restart();

    // What a fight's first lookup of a combatant does: the combatant templates are registered.
    Information::InformationDictionary::onCombatantsNeeded->emit();
    const auto& paths = GameTables::current().characterPrefabInGame->enemyPaths;
    const std::string& path = paths.at(static_cast<size_t>(CharacterState::DeadpoolCreep1));
    ASSERT_TRUE(plat::Resources::has(path));
    plat::Log::Capture log;
    plat::GameObject* made = plat::instantiate(*plat::Resources::load(path));
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(log.contains("DeadpoolCreep1 is not a combatant; it cannot fight"));
    EXPECT_EQ(made->childCount(), 0);
    EXPECT_EQ(Base::CombatantBuilder::activeScript(*made), nullptr);
    std::string error;
    EXPECT_FALSE(HeadlessFight::playable(CharacterState::DeadpoolCreep1, &error));

    const std::string& thor = paths.at(static_cast<size_t>(CharacterState::ThorForm1));
    plat::GameObject* built = plat::instantiate(*plat::Resources::load(thor));
    EXPECT_NE(Base::CombatantBuilder::activeScript(*built->child(0)), nullptr) << "the others build as before";
}

}  // namespace
