#include "app/HeadlessFight.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/GameScenes.h"
#include "fight/EnemyIngameController.h"
#include "fight/IngameCanvasController.h"
#include "fight/PlayerIngameController.h"
#include "platform/app/Pcg32.h"
#include "platform/app/Random.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneManager.h"
#include "platform/time/Engine.h"
#include "platform/ui/Joystick.h"
#include "skills/CombatantBuilder.h"

namespace {

using Base::EnemyIngameController;
using Base::IngameCanvasController;
using Base::PlayerIngameController;

constexpr std::pair<const char*, DataUtils::TYPE_AI> kAiLevels[] = {
    {"EASY", DataUtils::TYPE_AI::EASY},
    {"NORMAL", DataUtils::TYPE_AI::NORMAL},
    {"HARD", DataUtils::TYPE_AI::HARD},
    {"EXTTREME", DataUtils::TYPE_AI::EXTTREME},
};

// The player's side: looks at the fight every few frames and works the controls a player has:
// the joystick, attack, the three skills, charge and guard (held), dash and transform.
class Bot {
public:
    explicit Bot(uint64_t seed) : draw_(seed, 0xb07) {}

    void act(PlayerIngameController& p, const EnemyIngameController& e) {
        const plat::Transform* self = p.GetPlayerTransform();
        const plat::Transform* other = e.GetEnemyTransform();
        if (!self || !other) return;
        if (--wait_ > 0) return;
        wait_ = 6;
        const float gap = other->position().x - self->position().x;
        const float distance = std::fabs(gap);
        const float mp = p.Mp();
        const PlayerState state = p.PlayerState();

        if (guarding_ > 0 && --guarding_ == 0) p.DefendExit();
        if (charging_) {
            if (mp >= p._maxMp || distance < 2.5f || state == PlayerState::HIT) {
                p.BuffExit();
                charging_ = false;
            }
            return;
        }
        if (state != PlayerState::IDLE && state != PlayerState::MOVE && state != PlayerState::ATTACK) return;
        const PlayerState theirs = e.EnemyState();
        if (guarding_ == 0 && (theirs == PlayerState::SKILL || theirs == PlayerState::ATTACK) && distance < 3.f &&
            draw_.below(100) < 25) {
            stick(p, 0);
            p.DefendEnter();
            guarding_ = 4;
            return;
        }
        if (!p._eventActive && mp >= p._maxMp) return press(p, &PlayerIngameController::Active);
        if (p._skill3Mp > 0 && mp >= p._skill3Mp && draw_.below(100) < 60)
            return press(p, &PlayerIngameController::Skill3);
        if (p._skill2Mp > 0 && mp >= p._skill2Mp && draw_.below(100) < 35)
            return press(p, &PlayerIngameController::Skill2);
        if (distance > 1.6f) {
            if (mp >= p._skill1Mp && distance > 4.f && draw_.below(100) < 20)
                return press(p, &PlayerIngameController::Skill1);
            if (mp >= p._teleportMp && distance > 6.f && draw_.below(100) < 15)
                return press(p, &PlayerIngameController::Teleport);
            if (mp < p._skill1Mp && distance > 5.f && draw_.below(100) < 50) {
                stick(p, 0);
                p.BuffEnter();
                charging_ = true;
                return;
            }
            stick(p, gap > 0 ? 1 : -1);
            return;
        }
        stick(p, 0);
        if (draw_.below(100) < 8) return press(p, &PlayerIngameController::Jump);
        p.Attack();
        wait_ = 3;
    }

private:
    void press(PlayerIngameController& p, void (PlayerIngameController::*button)()) {
        stick(p, 0);
        (p.*button)();
    }

    // Holds the joystick toward dir, or lets it go (0), as a finger on its area would.
    void stick(PlayerIngameController& p, int dir) {
        plat::ui::Joystick* joystick = p.joystick.get();
        if (!joystick || dir == held_) return;
        const plat::RectTransform* rect = joystick->gameObject().rectTransform();
        if (!rect) return;
        const auto r = rect->worldRect();
        const plat::Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
        if (joystick->isTouched()) joystick->onPointerUp({centre, 1});
        held_ = dir;
        if (dir != 0) {
            const plat::PointerEvent at{{centre.x + 150.f * static_cast<float>(dir), centre.y}, 1};
            joystick->onPointerDown(at);
        }
    }

    plat::Pcg32 draw_;
    int wait_ = 0;
    int held_ = 0;
    int guarding_ = 0;
    bool charging_ = false;
};

// FNV-1a over the frame's state.
class Trace {
public:
    void mix(uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (v >> (i * 8)) & 0xff;
            hash_ *= 1099511628211ull;
        }
    }
    void mix(float v) { mix(static_cast<uint64_t>(std::bit_cast<uint32_t>(v))); }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 1469598103934665603ull;
};

}  // namespace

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

std::optional<DataUtils::TYPE_AI> HeadlessFight::parseAi(std::string_view name) {
    for (const auto& [text, level] : kAiLevels)
        if (name == text) return level;
    return std::nullopt;
}

void HeadlessFight::prepare() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    GameScenes::registerTemplates();
    Base::CombatantBuilder::registerTemplates();
}

HeadlessFight::Report HeadlessFight::run(plat::Engine& engine, const Options& o, void (*afterFrame)(void*),
                                         void* context) {
    Report report;
    plat::Random::seed(o.seed);
    GameScenes::registerScenes(engine.scenes());
    const size_t members = o.team > 1 ? 3 : 1;
    DataUtils::characterStates = std::vector<CharacterState>(members, o.player);
    DataUtils::enemyStates = std::vector<CharacterState>(members, o.enemy);
    DataUtils::type_mode = DataUtils::TYPE_MODE::VERSUS;
    DataUtils::type_AI = o.ai;
    DataUtils::type_character_mode =
        members > 1 ? DataUtils::TYPE_CHARACTER_MODE::MUTILVSMUTIL : DataUtils::TYPE_CHARACTER_MODE::ONEVSONE;
    engine.scenes().load(GameScenes::kInGameName);
    engine.frame(kFrameStep);
    IngameCanvasController* hub = IngameCanvasController::Instance();
    if (!hub) return report;
    const plat::Ref<IngameCanvasController> fight(hub);

    Bot bot(o.seed);
    Trace trace;
    float lastPlayerHp = -1, lastEnemyHp = -1;
    for (int frame = 0; frame < kMaxFrames; ++frame) {
        IngameCanvasController* h = fight.get();
        if (!h) break;
        PlayerIngameController* player = h->playerController.get();
        EnemyIngameController* enemy = h->enemyController.get();
        if (!player || !enemy) break;
        plat::GameObject* win = h->panelWinGame.get();
        plat::GameObject* lose = h->panelLoseGame.get();
        if ((win && win->activeSelf()) || (lose && lose->activeSelf())) {
            report.ended = true;
            report.winner = win && win->activeSelf() ? Winner::Player
                            : h->IsEndTime()         ? Winner::TimeOut
                                                     : Winner::Enemy;
            break;
        }
        if (h->GameState() == Base::GameState::Playing) bot.act(*player, *enemy);
        engine.frame(kFrameStep);
        report.frames = frame + 1;
        report.gameSeconds += kFrameStep;

        const float php = player->Hp(), ehp = enemy->Hp();
        if (lastEnemyHp >= 0 && ehp < lastEnemyHp) ++report.playerHits;
        if (lastPlayerHp >= 0 && php < lastPlayerHp) ++report.enemyHits;
        lastPlayerHp = php;
        lastEnemyHp = ehp;
        for (const plat::Transform* t : {player->GetPlayerTransform(), enemy->GetEnemyTransform()}) {
            const plat::Vector3 p = t ? t->position() : plat::Vector3{};
            trace.mix(p.x);
            trace.mix(p.y);
        }
        for (float v : {php, player->Mp(), ehp, enemy->Mp(), h->timer}) trace.mix(v);
        trace.mix(static_cast<uint64_t>(player->PlayerState()) << 32 | static_cast<uint64_t>(enemy->EnemyState()));
        trace.mix(static_cast<uint64_t>(h->GameState()));
        if (afterFrame) afterFrame(context);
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
    const char* ai = "?";
    for (const auto& [text, level] : kAiLevels)
        if (level == o.ai) ai = text;
    char buffer[512];
    std::string out;
    std::snprintf(buffer, sizeof buffer, "fight: %s (player, bot) against %s (enemy, AI %s), %d a side, seed %llu\n",
                  characterStateName(o.player).c_str(), characterStateName(o.enemy).c_str(), ai, o.team > 1 ? 3 : 1,
                  static_cast<unsigned long long>(o.seed));
    out += buffer;
    std::snprintf(buffer, sizeof buffer, "frames: %d (%.2f s of fight)%s\n", r.frames, r.gameSeconds,
                  r.ended ? "" : ", stopped before the end");
    out += buffer;
    std::snprintf(buffer, sizeof buffer, "player: %.1f hit points left, %d hits landed\n", r.playerHp, r.playerHits);
    out += buffer;
    std::snprintf(buffer, sizeof buffer, "enemy: %.1f hit points left, %d hits landed\n", r.enemyHp, r.enemyHits);
    out += buffer;
    std::snprintf(buffer, sizeof buffer, "trace: %016llx\n", static_cast<unsigned long long>(r.trace));
    out += buffer;
    std::snprintf(buffer, sizeof buffer, "result: %s time left %.1f s, hit points %.1f / %.1f, hits %d / %d\n",
                  winnerName(r.winner), r.timeLeft, r.playerHp, r.enemyHp, r.playerHits, r.enemyHits);
    out += buffer;
    return out;
}
