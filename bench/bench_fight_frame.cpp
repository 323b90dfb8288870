// One frame of a running 1v1 fight: the "InGame" scene, the enemy played by its AI, both
// combatants kept standing (the player takes no damage, the enemy's bar is refilled, the timer
// is held) and bullets from both sides in flight at every moment. frame_us is the cost of one
// frame; allocs_per_frame counts the heap allocations of the timed frames (0 in steady state);
// instructions_per_frame their instructions where the machine has a hardware counter.
// The argument is a number of extra bullet copies taken from the pool once and put back
// (inactive copies, as after a long fight's bursts): the frame cost must not grow with it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "app/GameScenes.h"
#include "app/HeadlessFight.h"
#include "core/DataUtils.h"
#include "core/GameTables.h"
#include "fight/BulletAuto.h"
#include "fight/EnemyIngameController.h"
#include "fight/IngameCanvasController.h"
#include "fight/ObjectPoolerManager.h"
#include "fight/PlayerIngameController.h"
#include "fight/physics/BasePhysicCollider.h"
#include "instruction_counter.h"
#include "platform/app/Random.h"
#include "platform/camera/CameraSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/testing/ProcessRestart.h"
#include "platform/time/Engine.h"
#include "temp_data_folder.h"

namespace {

using Base::IngameCanvasController;
using Other::PoolerManager::ObjectPoolerManager;

constexpr float kStep = 1.f / 60.f;
constexpr int kWarmFrames = 600;  // the ready banner, the first decisions, every pool filled
constexpr int kShotEvery = 12;    // frames between two volleys

// Keeps the fight running: nobody falls, the clock never runs out.
void keepStanding(IngameCanvasController& hub) {
    hub.timer = 200.f;
    hub.isFullDamage = true;
    if (auto* enemy = hub.enemyController.get()) enemy->SetFullHp();
}

// One bullet of each side from in front of its shooter toward the other.
void volley(IngameCanvasController& hub) {
    ObjectPoolerManager* pools = ObjectPoolerManager::Instance();
    auto* player = hub.playerController.get();
    auto* enemy = hub.enemyController.get();
    if (!pools || !player || !enemy) return;
    const plat::Transform* shooters[2] = {player->GetPlayerTransform(), enemy->GetEnemyTransform()};
    const ClanSkill sides[2] = {ClanSkill::Player, ClanSkill::Enemy};
    for (int i = 0; i < 2; ++i) {
        const plat::Transform* from = shooters[i];
        const plat::Transform* to = shooters[1 - i];
        if (!from || !to) continue;
        plat::GameObject* bullet = pools->skill1CreepPooler.GetPooledObject().get();
        if (!bullet) continue;
        const bool right = to->position().x >= from->position().x;
        bullet->transform().setPosition({from->position().x + (right ? 1.f : -1.f), 1.f, 0});
        if (auto* collider = bullet->getComponent<Base::Physics::BasePhysicCollider>()) {
            collider->clanSkill = sides[i];
            collider->Damage(5.f);
        }
        if (auto* mover = bullet->getComponent<BulletAuto>())
            mover->face = right ? BulletAuto::Face::Right : BulletAuto::Face::Left;
        bullet->setActive(true);
    }
}

void BM_FightFrame(benchmark::State& state) {
    const std::string folder = useTempDataFolder(state);
    if (folder.empty()) return;
    plat::testing::resetProcessStatics();
    GameTables::current();
    HeadlessFight::prepare();
    {
        plat::Engine engine;
        engine.system<plat::CameraSystem>().setRecording(false);  // the call log is for tests
        plat::Random::seed(7);
        GameScenes::registerScenes(engine.scenes());
        DataUtils::characterStates = std::vector<CharacterState>(1, CharacterState::ThorForm1);
        DataUtils::enemyStates = std::vector<CharacterState>(1, CharacterState::WolverineForm1);
        DataUtils::type_mode = DataUtils::TYPE_MODE::VERSUS;
        DataUtils::type_AI = DataUtils::TYPE_AI::HARD;
        DataUtils::type_character_mode = DataUtils::TYPE_CHARACTER_MODE::ONEVSONE;
        engine.scenes().load(GameScenes::kInGameName);
        engine.frame(kStep);
        const plat::Ref<IngameCanvasController> fight(IngameCanvasController::Instance());
        if (!fight) {
            state.SkipWithError("the fight scene has no hub");
            return;
        }
        int frame = 0;
        auto one = [&] {
            IngameCanvasController* hub = fight.get();
            if (!hub) return false;
            keepStanding(*hub);
            if (++frame % kShotEvery == 0) volley(*hub);
            engine.frame(kStep);
            return true;
        };
        for (int i = 0; i < kWarmFrames; ++i)
            if (!one()) break;
        std::vector<plat::Ref<plat::GameObject>> burst;
        if (ObjectPoolerManager* pools = ObjectPoolerManager::Instance())
            for (int64_t i = 0; i < state.range(0); ++i) {
                plat::GameObject* copy = pools->skill1CreepPooler.GetPooledObject().get();
                if (!copy) break;
                copy->transform().setPosition({0, 1000.f, 0});  // far from everything
                copy->setActive(true);
                burst.emplace_back(copy);
            }
        one();
        for (auto& ref : burst)
            if (plat::GameObject* copy = ref.get()) copy->setActive(false);
        for (int i = 0; i < 60; ++i) one();

        uint64_t frames = 0;
        double seconds = 0;
        const uint64_t allocsBefore = benchAllocCount();
        const uint64_t instructionsBefore = benchInstructionCount();
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            if (!one()) {
                state.SkipWithError("the fight ended");
                break;
            }
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            ++frames;
        }
        const uint64_t allocs = benchAllocCount() - allocsBefore;
        const uint64_t instructions = benchInstructionCount() - instructionsBefore;
        if (benchInstructionsAvailable() && frames)
            state.counters["instructions_per_frame"] = static_cast<double>(instructions) / static_cast<double>(frames);
        state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
        if (allocs > 0) state.SkipWithError("a steady frame allocated");
        state.counters["frame_us"] = frames ? seconds * 1e6 / static_cast<double>(frames) : 0;
        state.counters["behaviours"] = static_cast<double>(engine.world().behaviourCount());
        state.counters["updating"] = static_cast<double>(engine.world().hookListSize(plat::World::kUpdate));
        const IngameCanvasController* hub = fight.get();
        state.counters["playing"] = hub && hub->GameState() != Base::GameState::After ? 1 : 0;
        if (!hub || hub->GameState() == Base::GameState::After) state.SkipWithError("the fight was over");
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

BENCHMARK(BM_FightFrame)->Arg(0)->Arg(1000)->Arg(4000)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
