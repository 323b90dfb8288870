// The fight scene "InGame" run headless: two combatants from their templates, played by the
// shared animator controller, driven by scripted commands through the player's controls and
// the enemy's commands, to a knock-out and to a time-out; the same seed gives the same fight,
// frame by frame.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>

#include "app/GameScenes.h"
#include "core/AudioManager.h"
#include "core/DataUtils.h"
#include "core/GameTables.h"
#include "core/QuestData.h"
#include "core/RootManager.h"
#include "core/StoryEmpty.h"
#include "core/Utils.h"
#include "fight/EnemyIngameController.h"
#include "fight/IngameCanvasController.h"
#include "fight/PlayerIngameController.h"
#include "fight/StoryIntroController.h"
#include "platform/anim/Animator.h"
#include "platform/app/Random.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Template.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/time/Time.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace {

using Base::EnemyIngameController;
using Base::GameState;
using Base::IngameCanvasController;
using Base::PlayerIngameController;

// What the scripted player does each frame.
enum class Plan { Fight, Dance };

struct Outcome {
    uint64_t trace = 0;
    bool intro = false;  // a story intro was shown
    int introTaps = 0;
    int frames = 0;
    bool won = false;
    bool lost = false;
    bool timedOut = false;
    float enemyHp = 0;
    PlayerState playerState = PlayerState::IDLE;
    PlayerState enemyState = PlayerState::IDLE;
};

class InGameScene : public gametest::GameFixture {
protected:
    void processStarted(plat::Engine& e) override {
        GameScenes::registerTemplates();
        GameScenes::registerScenes(e.scenes());
    }

    // A versus fight of IronManForm1 against DeadpoolForm1 from a fresh process (the store
    // stays); arrange changes the set-up, and a timer above 0 shortens the fight.
    Outcome run(uint64_t seed, Plan plan, int maxFrames, const std::function<void()>& arrange = {}, float timer = 0) {
        restart();
        plat::Random::seed(seed);
        DataUtils::characterStates = {CharacterState::IronManForm1};
        DataUtils::enemyStates = {CharacterState::DeadpoolForm1};
        DataUtils::type_mode = DataUtils::TYPE_MODE::VERSUS;
        DataUtils::type_AI = DataUtils::TYPE_AI::EASY;
        if (arrange) arrange();
        engine().scenes().load(GameScenes::kInGameName);
        driver().step();
        IngameCanvasController* hub = IngameCanvasController::Instance();
        EXPECT_NE(hub, nullptr);
        if (!hub) return {};
        if (timer > 0) hub->timer = timer;
        PlayerIngameController* player = hub->playerController.get();
        EnemyIngameController* enemy = hub->enemyController.get();

        Outcome out;
        uint64_t hash = 1469598103934665603ull;
        auto mix = [&hash](uint64_t v) {
            for (int i = 0; i < 8; ++i) {
                hash ^= (v >> (i * 8)) & 0xff;
                hash *= 1099511628211ull;
            }
        };
        out.intro = hub->isIntro;
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (hub->panelWinGame->activeSelf() || hub->panelLoseGame->activeSelf()) break;
            // The player reads the story overlay and taps on.
            if (Base::StoryIntroController* overlay = hub->_storyIntroController.get();
                overlay && overlay->gameObject().activeSelf() && frame % 45 == 44) {
                overlay->NextContentString();
                ++out.introTaps;
            }
            if (hub->GameState() == GameState::Playing) {
                if (plan == Plan::Fight)
                    fightPlayer(*player, frame);
                else
                    dancePlayer(*player, frame);
                commandEnemy(*enemy, *player, frame, plan);
            }
            driver().step();
            out.frames = frame + 1;
            const plat::Vector3 p = player->GetPlayerTransform()->position();
            const plat::Vector3 e = enemy->GetEnemyTransform()->position();
            for (float v : {p.x, p.y, e.x, e.y, player->Hp(), player->Mp(), enemy->Hp(), enemy->Mp(), hub->timer})
                mix(std::bit_cast<uint32_t>(v));
            mix(static_cast<uint64_t>(player->PlayerState()) << 32 | static_cast<uint64_t>(enemy->EnemyState()));
            mix(static_cast<uint64_t>(hub->GameState()));
        }
        out.trace = hash;
        out.won = hub->panelWinGame->activeSelf();
        out.lost = hub->panelLoseGame->activeSelf();
        out.timedOut = hub->endTime;
        out.enemyHp = enemy->Hp();
        out.playerState = player->PlayerState();
        out.enemyState = enemy->EnemyState();
        return out;
    }

    // Holds the joystick toward dir (-1, 0 releases it).
    static void stick(PlayerIngameController& player, int dir) {
        plat::ui::Joystick* joystick = player.joystick.get();
        if (!joystick) return;
        const auto r = joystick->gameObject().rectTransform()->worldRect();
        const plat::Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
        if (dir == 0) {
            if (joystick->isTouched()) joystick->onPointerUp({centre, 1});
            return;
        }
        const plat::PointerEvent at{{centre.x + 150.f * static_cast<float>(dir), centre.y}, 1};
        if (!joystick->isTouched())
            joystick->onPointerDown(at);
        else
            joystick->onDrag(at);
    }

    // Walks in and plays the combo, a skill now and then.
    static void fightPlayer(PlayerIngameController& player, int frame) {
        const float px = player.GetPlayerTransform()->position().x;
        const float ex = player.enemyInGameController->GetEnemyTransform()->position().x;
        if (std::fabs(px - ex) > 1.6f) {
            stick(player, ex > px ? 1 : -1);
            return;
        }
        stick(player, 0);
        if (frame % 600 == 300 && player.Mp() >= player._skill2Mp)
            player.Skill2();
        else if (frame % 6 == 0)
            player.Attack();
    }

    // Never attacks: walks back and forth and jumps.
    static void dancePlayer(PlayerIngameController& player, int frame) {
        const int phase = (frame / 120) % 4;
        stick(player, phase == 0 ? 1 : phase == 2 ? -1 : 0);
        if (frame % 240 == 200) player.Jump();
    }

    static void commandEnemy(EnemyIngameController& enemy, const PlayerIngameController& player, int frame, Plan plan) {
        const float d = enemy.GetDistancePlayer();
        if (plan == Plan::Fight && frame % 150 == 75 && d <= 1.6f) enemy.Attack();
        if (frame % 400 == 390) enemy.DefendOn();
        if (plan == Plan::Dance && frame % 300 == 150 && player.PlayerState() != PlayerState::JUMP) enemy.Jump();
    }
};

TEST_F(InGameScene, SpawnsBothCombatantsFromTheirTemplatesAndStartsAfterTheReadyBanner) {
    run(7, Plan::Dance, 1);
    IngameCanvasController* hub = IngameCanvasController::Instance();
    ASSERT_NE(hub, nullptr);
    ASSERT_EQ(hub->players.size(), 1u);
    ASSERT_EQ(hub->enemies.size(), 1u);
    EXPECT_TRUE(hub->players[0]->activeSelf());
    // The registered form is the spawned member, or its active form when the member is a holder
    // of a first form and its awakened form.
    auto formOf = [](plat::GameObject* member, plat::Transform* form) {
        return form && (&form->gameObject() == member || form->gameObject().parent() == member);
    };
    EXPECT_TRUE(formOf(hub->players[0].get(), hub->playerController->GetPlayerTransform()));
    EXPECT_TRUE(formOf(hub->enemies[0].get(), hub->enemyController->GetEnemyTransform()));
    EXPECT_EQ(hub->playerName->text(), "STEELMAN");
    EXPECT_EQ(hub->enemyName->text(), "DAEFUL");
    EXPECT_FLOAT_EQ(hub->playerController->Mp(), hub->playerController->_maxMp * 0.5f);
    EXPECT_EQ(hub->GameState(), GameState::Before);
    driver().runFor(1.1f);
    EXPECT_TRUE(hub->gameReady->gameObject().activeSelf());
    // The fight starts once the banner is done (the AI may act at once after that).
    EXPECT_TRUE(driver().runUntil([hub] { return hub->GameState() == GameState::Playing; }, 80));
    EXPECT_FALSE(hub->gameReady->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(hub->playerController->GetPlayerTransform()->position().x, -5.f);
    EXPECT_FLOAT_EQ(hub->enemyController->GetEnemyTransform()->position().x, 5.f);
}

TEST_F(InGameScene, ScriptedCombosKnockTheEnemyOutAndTheWinPanelFollows) {
    const Outcome a = run(11, Plan::Fight, 60 * 200);
    EXPECT_TRUE(a.won) << "after " << a.frames << " frames the enemy has " << a.enemyHp << " hit points";
    EXPECT_FALSE(a.lost);
    EXPECT_FALSE(a.timedOut);
    EXPECT_FLOAT_EQ(a.enemyHp, 0.f);
    EXPECT_EQ(a.enemyState, PlayerState::DEAD);
    EXPECT_EQ(a.playerState, PlayerState::WIN);
    EXPECT_FLOAT_EQ(plat::Time::timeScale(), 1.f) << "the knock-out's slow motion has ended";
    const Outcome b = run(11, Plan::Fight, 60 * 200);
    EXPECT_EQ(a.trace, b.trace);
    EXPECT_EQ(a.frames, b.frames);
}

TEST_F(InGameScene, AFightNobodyWinsEndsAtTheTimeOutAsALoss) {
    const Outcome a = run(3, Plan::Dance, 60 * 220);
    EXPECT_TRUE(a.timedOut);
    EXPECT_TRUE(a.lost);
    EXPECT_FALSE(a.won);
    EXPECT_EQ(a.enemyState, PlayerState::WIN);
    EXPECT_GT(a.frames, 60 * 212) << "210 s of fight after the start";
    const Outcome b = run(3, Plan::Dance, 60 * 220);
    EXPECT_EQ(a.trace, b.trace);
}

// The game root without anything to play: the fight starts with no music and runs.
TEST_F(InGameScene, AFightStartsWithAnEmptyMusicList) {
    auto silent = [] {
        Utils::SetDataBool("Tutorial", true);
        plat::GameObject* holder = plat::GameObject::create("RootManager");
        holder->setActive(false);
        holder->addComponent<RootManager>();
        holder->setActive(true);
        plat::instantiate(plat::Template("AudioManager", AudioManager::Build));
        ASSERT_NE(AudioManager::Instance(), nullptr);
        AudioManager::Instance()->audioBgGame.clear();
    };
    const Outcome out = run(9, Plan::Dance, 60 * 6, silent);
    EXPECT_EQ(out.frames, 60 * 6);
    ASSERT_NE(AudioManager::Instance(), nullptr);
    EXPECT_FALSE(AudioManager::Instance()->musicSources->isPlaying());
    // The fight runs (the AI's skill cinematics and knock-downs come and go).
    const GameState phase = IngameCanvasController::Instance()->GameState();
    EXPECT_NE(phase, GameState::Before);
    EXPECT_NE(phase, GameState::After);
}

// A story fight, with the game root: its level's intro plays before the ready banner and is
// marked seen when the fight ends, whatever the outcome; the next visit skips it.
TEST_F(InGameScene, AStoryIntroPlaysOnceAndIsMarkedSeenEvenAfterALoss) {
    auto story = [] {
        Utils::SetDataBool("Tutorial", true);
        GameTables& tables = GameTables::current();
        plat::GameObject* holder = plat::GameObject::create("RootManager");
        holder->setActive(false);
        auto& root = holder->addComponent<RootManager>();
        root.charactor = tables.charactor.get();
        root.storyData = tables.storyData.get();
        root.modeData = tables.modeData.get();
        root.nameStory = tables.nameStory;
        root.questData = QuestData::current().get();
        holder->setActive(true);
        DataUtils::type_mode = DataUtils::TYPE_MODE::STORY;
        DataUtils::indexLevelStory = 1;
        DataUtils::characterStates = {CharacterState::IronManForm1};
        DataUtils::enemyStates = {GameTables::current().storyData->storyEmpties[0].nameCharacter};
    };
    // A copy: a restart reads the tables again.
    const StoryEmpty level = GameTables::current().storyData->storyEmpties[0];
    ASSERT_FALSE(level.introContents.empty());
    const Outcome first = run(5, Plan::Dance, 60 * 40, story, 10.f);
    EXPECT_TRUE(first.intro);
    EXPECT_EQ(first.introTaps, static_cast<int>(level.introContents.size()) + 1) << "each line, then the end";
    EXPECT_TRUE(first.timedOut);
    EXPECT_TRUE(first.lost);
    EXPECT_TRUE(Utils::GetDataBool("IntroStory" + level.strName, false));
    const Outcome second = run(5, Plan::Dance, 60 * 40, story, 10.f);
    EXPECT_FALSE(second.intro);
    EXPECT_EQ(second.introTaps, 0);
    EXPECT_TRUE(second.lost);
}

// A chapter boss's closing dialogue follows every win, also on a visit whose intro was seen
// before (a player who lost to the boss once and comes back).
TEST_F(InGameScene, ABossOutroIsToldAfterAWinOnALaterVisitWhoseIntroWasSeen) {
    const StoryEmpty boss = GameTables::current().storyData->storyEmpties[17];
    ASSERT_FALSE(boss.outroContents.empty());
    for (const bool introSeen : {false, true}) {
        SCOPED_TRACE(introSeen ? "a later visit" : "the first visit");
        restart();
        Utils::SetDataBool("Tutorial", true);
        Utils::SetDataBool("IntroStory" + boss.strName, introSeen);
        GameTables& tables = GameTables::current();
        plat::GameObject* holder = plat::GameObject::create("RootManager");
        holder->setActive(false);
        auto& root = holder->addComponent<RootManager>();
        root.charactor = tables.charactor.get();
        root.storyData = tables.storyData.get();
        root.modeData = tables.modeData.get();
        root.nameStory = tables.nameStory;
        root.questData = QuestData::current().get();
        holder->setActive(true);
        DataUtils::type_mode = DataUtils::TYPE_MODE::STORY;
        DataUtils::indexLevelStory = 18;
        DataUtils::characterStates = {CharacterState::IronManForm1};
        DataUtils::enemyStates = {boss.nameCharacter};
        engine().scenes().load(GameScenes::kInGameName);
        driver().step();
        IngameCanvasController* hub = IngameCanvasController::Instance();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(hub->isIntro, !introSeen) << "the intro plays once";
        EXPECT_TRUE(hub->isOutro) << "the outro waits for the win";
        ASSERT_NE(hub->_storyIntroController.get(), nullptr);
        EXPECT_EQ(hub->_storyIntroController->gameObject().activeSelf(), !introSeen);
        if (introSeen) {
            // The later visit is won: the closing dialogue is told before the win panel.
            Base::StoryIntroController& overlay = *hub->_storyIntroController.get();
            ASSERT_TRUE(driver().runUntil([&] { return hub->GameState() == GameState::Playing; }, 600));
            hub->enemyController->AddDamage(1e6f, false, false, Base::Physics::SpeciesDamage::Normal, false);
            ASSERT_TRUE(driver().runUntil([&] { return overlay.gameObject().activeSelf(); }, 60 * 15));
            driver().runFrames(60);  // the first line types in half a second
            EXPECT_EQ(overlay.content->text(), boss.outroContents.front().content);
            EXPECT_FALSE(hub->panelWinGame->activeSelf()) << "the win panel follows the dialogue";
        }
    }
}

// Escape, the device back key, pauses a running fight and resumes it; before the fight starts
// it does nothing.
TEST_F(InGameScene, TheBackKeyPausesARunningFightAndResumesIt) {
    restart();
    DataUtils::characterStates = {CharacterState::IronManForm1};
    DataUtils::enemyStates = {CharacterState::DeadpoolForm1};
    DataUtils::type_mode = DataUtils::TYPE_MODE::VERSUS;
    engine().scenes().load(GameScenes::kInGameName);
    driver().step();
    IngameCanvasController* hub = IngameCanvasController::Instance();
    ASSERT_NE(hub, nullptr);
    auto backKey = [this] {
        plat::ui::BackKey::press();
        driver().step();
        driver().step();
    };
    ASSERT_EQ(hub->GameState(), GameState::Before);
    backKey();
    EXPECT_FALSE(hub->panelPauseGame->activeSelf()) << "the ready banner is not paused";
    for (int i = 0; i < 60 * 10 && hub->GameState() != GameState::Playing; ++i) driver().step();
    ASSERT_EQ(hub->GameState(), GameState::Playing);
    backKey();
    EXPECT_TRUE(hub->panelPauseGame->activeSelf());
    EXPECT_EQ(plat::Time::timeScale(), 0.f);
    backKey();
    EXPECT_FALSE(hub->panelPauseGame->activeSelf());
    EXPECT_EQ(plat::Time::timeScale(), 1.f);
}

}  // namespace
