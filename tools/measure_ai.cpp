// measure_ai: how strong each AI level is against the player bot. Plays a fixed grid of
// pairings of built heroes x seeds at every level, the player's side by the bot of
// `herofight fight`, and prints per level the bot's win rate, the fight length on the fight's
// timer (median and spread), the hits each side landed, the share of the enemy's frames spent
// in a hit reaction, and the time-outs. The tuning of data/ai.json is checked with it
// (docs/ai-tuning.md).
#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/HeadlessFight.h"
#include "core/DataUtils.h"
#include "core/GameTables.h"
#include "fight/EnemyIngameController.h"
#include "fight/IngameCanvasController.h"
#include "fight/PlayerIngameController.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/camera/CameraSystem.h"
#include "platform/testing/ProcessRestart.h"
#include "platform/time/Engine.h"

namespace {

constexpr float kTimer = 210.f;  // the fight's timer, in seconds

// The first forms of the heroes whose scripts are built; each fights the next one of the list.
constexpr CharacterState kHeroes[] = {CharacterState::ThorForm1,       CharacterState::WolverineForm1,
                                      CharacterState::BlackWidowForm1, CharacterState::BPantherForm1,
                                      CharacterState::DeadpoolForm1,   CharacterState::IronManForm1};

struct Fight {
    HeadlessFight::Options options;
    HeadlessFight::Report report;
};

float quantile(std::vector<float> v, float q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const float at = q * static_cast<float>(v.size() - 1);
    const auto lo = static_cast<size_t>(at);
    const size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (at - static_cast<float>(lo));
}

HeadlessFight::Report play(const HeadlessFight::Options& options) {
    // Every fight starts from a fresh process state, as `herofight fight` does.
    plat::testing::resetProcessStatics();
    GameTables::current();
    HeadlessFight::prepare();
    plat::Engine engine;
    engine.system<plat::CameraSystem>().setRecording(false);
    return HeadlessFight::run(engine, options);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"measure_ai: the AI levels against the player bot, over a fixed grid of fights"};
    int seeds = 20;
    int team = 1;
    std::string contentDir;
    bool list = false;
    std::vector<std::string> only;
    app.add_option("--seeds", seeds, "seeds per pairing (1, 2, ...)")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--team", team, "heroes per side: 1, or 3")->check(CLI::IsMember({1, 3}))->capture_default_str();
    app.add_option("--content-dir", contentDir, "folder of the authored tables (default: the build's data/)");
    app.add_flag("--fights", list, "also print one line per fight");
    app.add_option("--level", only, "measure only this level (EASY, NORMAL, HARD, EXTTREME; repeatable)")
        ->check(CLI::IsMember({"EASY", "NORMAL", "HARD", "EXTTREME"}));
    CLI11_PARSE(app, argc, argv);
    if (!contentDir.empty()) plat::Application::setContentPath(contentDir);
    plat::Log::setQuiet(true);
    try {
        GameTables::current();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "measure_ai: the game's tables are broken: %s\n", e.what());
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    const DataUtils::TYPE_AI levels[] = {DataUtils::TYPE_AI::EASY, DataUtils::TYPE_AI::NORMAL, DataUtils::TYPE_AI::HARD,
                                         DataUtils::TYPE_AI::EXTTREME};
    const size_t pairings = std::size(kHeroes);
    std::printf("%zu pairings x %d seeds per level, %d a side, the player's side by the bot\n\n", pairings, seeds,
                team > 1 ? 3 : 1);
    std::printf("%-9s %6s %8s %16s %11s %11s %9s %9s %8s\n", "level", "wins", "median", "spread p10-p90", "bot hits",
                "enemy hits", "enemy HIT", "time-outs", "no hits");
    int failures = 0;
    for (DataUtils::TYPE_AI level : levels) {
        if (!only.empty() && std::find(only.begin(), only.end(), typeAiName(level)) == only.end()) continue;
        std::vector<Fight> fights;
        for (size_t i = 0; i < pairings; ++i)
            for (int s = 1; s <= seeds; ++s) {
                Fight f;
                f.options.player = kHeroes[i];
                f.options.enemy = kHeroes[(i + 1) % pairings];
                f.options.ai = level;
                f.options.seed = static_cast<uint64_t>(s);
                f.options.team = team;
                f.report = play(f.options);
                if (!f.report.ended) ++failures;
                fights.push_back(f);
            }
        int wins = 0, timeOuts = 0, silent = 0;
        double botHits = 0, enemyHits = 0;
        long hitFrames = 0, frames = 0;
        std::vector<float> lengths;
        for (const Fight& f : fights) {
            const HeadlessFight::Report& r = f.report;
            wins += r.winner == HeadlessFight::Winner::Player;
            timeOuts += r.winner == HeadlessFight::Winner::TimeOut;
            silent += r.enemyHits == 0;
            botHits += r.playerHits;
            enemyHits += r.enemyHits;
            hitFrames += r.enemyHitFrames;
            frames += r.frames;
            lengths.push_back(kTimer - r.timeLeft);
            if (list)
                std::printf("  %s vs %s seed %llu: %s after %.1f s, hits %d / %d\n",
                            characterStateName(f.options.player).c_str(), characterStateName(f.options.enemy).c_str(),
                            static_cast<unsigned long long>(f.options.seed), HeadlessFight::winnerName(r.winner),
                            kTimer - r.timeLeft, r.playerHits, r.enemyHits);
        }
        const auto n = static_cast<double>(fights.size());
        char spread[32];
        std::snprintf(spread, sizeof spread, "%.0f-%.0f s", quantile(lengths, 0.1f), quantile(lengths, 0.9f));
        std::printf("%-9s %5.0f%% %6.1f s %16s %11.1f %11.1f %8.1f%% %9d %8d\n", std::string(typeAiName(level)).c_str(),
                    100.0 * wins / n, static_cast<double>(quantile(lengths, 0.5f)), spread, botHits / n, enemyHits / n,
                    frames ? 100.0 * static_cast<double>(hitFrames) / static_cast<double>(frames) : 0.0, timeOuts,
                    silent);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "\nwins: the bot's; median and spread: seconds of the fight's timer used; hits: landed per fight;\n"
        "enemy HIT: share of the enemy's frames in a hit reaction; no hits: fights the enemy landed none in\n"
        "(%.1f s of wall time)\n",
        wall);
    if (failures) std::fprintf(stderr, "measure_ai: %d fights ran out of frames before their end\n", failures);
    return failures ? 1 : 0;
}
