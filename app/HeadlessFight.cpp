/*
 * Plays one bot-against-AI fight and turns it into a report. The parse and check functions vet a
 * caller's choices; run then seeds the random generator, writes teams, mode and level into the
 * DataUtils globals, loads the fight scene and steps the engine until an end panel shows, a
 * controller is gone or the frame budget is spent. In each frame the bot acts first, the engine
 * steps, and the new state is read into the report and folded into the hash. Call prepare before
 * run, since run registers only the scenes.
 */
#include "app/HeadlessFight.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/GameScenes.h"
#include "fight/EnemyIngameController.h"
#include "fight/IngameCanvasController.h"
#include "fight/PlayerIngameController.h"
#include "platform/app/Random.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/time/Engine.h"
#include "skills/CombatantBuilder.h"

namespace {

using Base::EnemyIngameController;
using Base::IngameCanvasController;
using Base::PlayerIngameController;

// FNV-1a over the frame's state.
class Trace {
public:
    // Takes the value byte by byte from the low end using shifts, so the hash does not depend on
    // the machine's byte order. The order of calls matters: the same values mixed in another order
    // give another trace.
    void mix(uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (v >> (i * 8)) & 0xff;
            hash_ *= 1099511628211ull;
        }
    }
    // Hashes the exact bit pattern, so even a last-digit difference changes the trace, and 0.0 and
    // -0.0 count as different.
    void mix(float v) { mix(static_cast<uint64_t>(std::bit_cast<uint32_t>(v))); }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 1469598103934665603ull;
};

}  // namespace

// None is refused even though it parses, because it names no combatant. The list of names is built
// only on failure and only when error is not null.
std::optional<CharacterState> HeadlessFight::parseCombatant(std::string_view name, std::string* error) {
    if (auto id = parseCharacterState(name); id && *id != CharacterState::None) return id;
    if (error) {
        *error = "unknown combatant '" + std::string(name) + "'; the combatants are:";
        for (CharacterState s : allCharacterStates())
            if (s != CharacterState::None) *error += " " + characterStateName(s);
    }
    return std::nullopt;
}

bool HeadlessFight::playable(CharacterState id, std::string* error) {
    std::string why;
    if (Base::CombatantBuilder::canBuild(id, &why)) return true;
    if (error) *error = why;
    return false;
}

bool HeadlessFight::playerForm(CharacterState id, std::string* error) {
    // The hero forms are the values 1 to 42 (three forms of each of the fourteen heroes).
    const int value = static_cast<int>(id);
    // A range test on the enum's values, so it holds only while the hero forms stay contiguous
    // between these two ends.
    if (value >= static_cast<int>(CharacterState::DeadpoolForm1) &&
        value <= static_cast<int>(CharacterState::BlackWidowForm3))
        return true;
    if (error) *error = characterStateName(id) + " is not a hero form a player can fight with";
    return false;
}

std::optional<DataUtils::TYPE_AI> HeadlessFight::parseAi(std::string_view name) {
    const auto level = parseTypeAi(name);
    // TUTORIAL is turned down just like an unknown name, so a caller cannot tell the two apart.
    if (!level || *level == DataUtils::TYPE_AI::TUTORIAL) return std::nullopt;
    return level;
}

void HeadlessFight::prepare() { GameScenes::registerTemplates(); }

HeadlessFight::Report HeadlessFight::run(plat::Engine& engine, const Options& o,
                                         const std::function<void()>& afterFrame) {
    Report report;
    // Seeding comes before the scene loads, so random draws made during setup also follow the
    // seed.
    plat::Random::seed(o.seed);
    GameScenes::registerScenes(engine.scenes());
    // Any team above 1 becomes three a side: 2 gives 3, while 0 or a negative number gives 1.
    const size_t members = o.team > 1 ? 3 : 1;
    DataUtils::characterStates = std::vector<CharacterState>(members, o.player);
    DataUtils::enemyStates = std::vector<CharacterState>(members, o.enemy);
    DataUtils::type_mode = DataUtils::TYPE_MODE::VERSUS;
    DataUtils::type_AI = o.ai;
    DataUtils::type_character_mode =
        members > 1 ? DataUtils::TYPE_CHARACTER_MODE::MUTILVSMUTIL : DataUtils::TYPE_CHARACTER_MODE::ONEVSONE;
    engine.scenes().load(GameScenes::kInGameName);
    // This first step is not counted in the report's frames or seconds, nor hashed.
    engine.frame(kFrameStep);
    IngameCanvasController* hub = IngameCanvasController::Instance();
    // Without a hub the caller gets the default report: not ended, zero frames, trace 0.
    if (!hub) return report;
    const plat::Ref<IngameCanvasController> fight(hub);

    PlayerBot bot(o.seed, o.bot);
    Trace trace;
    for (int frame = 0; frame < kMaxFrames; ++frame) {
        IngameCanvasController* h = fight.get();
        if (!h) break;
        PlayerIngameController* player = h->playerController.get();
        EnemyIngameController* enemy = h->enemyController.get();
        if (!player || !enemy) break;
        plat::GameObject* win = h->panelWinGame.get();
        plat::GameObject* lose = h->panelLoseGame.get();
        // Tested before the step, so the frame that brings up a panel is itself counted and
        // hashed, and the next pass leaves the loop.
        if ((win && win->activeSelf()) || (lose && lose->activeSelf())) {
            report.ended = true;
            // The win panel takes precedence. With only the lose panel up, the clock decides: time
            // run out gives TimeOut, otherwise the enemy won.
            report.winner = win && win->activeSelf() ? Winner::Player
                            : h->IsEndTime()         ? Winner::TimeOut
                                                     : Winner::Enemy;
            break;
        }
        if (h->GameState() == Base::GameState::Playing) bot.fight(*player, *enemy);
        engine.frame(kFrameStep);
        report.frames = frame + 1;
        report.gameSeconds += kFrameStep;

        const float php = player->Hp(), ehp = enemy->Hp();
        // A side's landed hits are read from the other side's count of hits taken. These are
        // assigned, not added, unlike enemyHitFrames, which grows by one per frame.
        report.playerHits = enemy->_hitsTaken;
        report.enemyHits = player->_hitsTaken;
        if (enemy->EnemyState() == PlayerState::HIT) ++report.enemyHitFrames;
        for (const plat::Transform* t : {player->GetPlayerTransform(), enemy->GetEnemyTransform()}) {
            // A missing transform is hashed as the origin, so every frame mixes the same number of
            // values.
            const plat::Vector3 p = t ? t->position() : plat::Vector3{};
            trace.mix(p.x);
            trace.mix(p.y);
        }
        for (float v : {php, player->Mp(), ehp, enemy->Mp(), h->timer}) trace.mix(v);
        // Packs both states into one value, the player's in the upper 32 bits: states 3 and 5 give
        // 0x300000005.
        trace.mix(static_cast<uint64_t>(player->PlayerState()) << 32 | static_cast<uint64_t>(enemy->EnemyState()));
        trace.mix(static_cast<uint64_t>(h->GameState()));
        // Runs after the hashing, so the hook cannot alter what this frame contributed to the
        // trace.
        if (afterFrame) afterFrame();
    }
    if (IngameCanvasController* h = fight.get()) {
        report.timeLeft = std::max(h->timer, 0.f);
        if (auto* p = h->playerController.get()) report.playerHp = std::max(p->Hp(), 0.f);
        if (auto* e = h->enemyController.get()) report.enemyHp = e->Hp();
    }
    report.trace = trace.value();
    return report;
}

const char* HeadlessFight::winnerName(Winner winner) {
    switch (winner) {
        case Winner::Player:
            return "Player";
        case Winner::Enemy:
            return "Enemy";
        case Winner::TimeOut:
            return "TimeOut";
    }
    return "TimeOut";
}

std::string HeadlessFight::format(const Options& o, const Report& r) {
    const std::string ai(typeAiName(o.ai));
    char buffer[512];
    std::string out;
    std::snprintf(buffer, sizeof buffer, "fight: %s (player, bot) against %s (enemy, AI %s), %d a side, seed %llu\n",
                  characterStateName(o.player).c_str(), characterStateName(o.enemy).c_str(), ai.c_str(),
                  o.team > 1 ? 3 : 1, static_cast<unsigned long long>(o.seed));
    out += buffer;
    std::snprintf(buffer, sizeof buffer, "frames: %d (%.2f s of fight)%s\n", r.frames, r.gameSeconds,
                  r.ended ? "" : ", stopped before the end");
    out += buffer;
    std::snprintf(buffer, sizeof buffer, "player: %.1f hit points left, %d hits landed\n", r.playerHp, r.playerHits);
    out += buffer;
    std::snprintf(buffer, sizeof buffer, "enemy: %.1f hit points left, %d hits landed\n", r.enemyHp, r.enemyHits);
    out += buffer;
    // Padded to 16 hex digits, so traces have a fixed width and can be compared as text.
    std::snprintf(buffer, sizeof buffer, "trace: %016llx\n", static_cast<unsigned long long>(r.trace));
    out += buffer;
    std::snprintf(buffer, sizeof buffer, "result: %s time left %.1f s, hit points %.1f / %.1f, hits %d / %d\n",
                  winnerName(r.winner), r.timeLeft, r.playerHp, r.enemyHp, r.playerHits, r.enemyHits);
    out += buffer;
    return out;
}
