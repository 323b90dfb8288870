#pragma once
// One whole fight without a window: the fight scene "InGame" with the two named combatants
// (or teams of three of each), the enemy played by its AI at the chosen level, the player's
// side by a bot that works the fight's real controls (joystick, attack, skills, charge, guard,
// dash, transform). Fixed frame steps and the seed make the same options give the same fight,
// frame by frame; a hash of every frame's state is its trace.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/PlayerBot.h"
#include "core/CharacterState.h"
#include "core/DataUtils.h"

namespace plat {
class Engine;
}

class HeadlessFight {
public:
    struct Options {
        CharacterState player = CharacterState::ThorForm1;
        CharacterState enemy = CharacterState::WolverineForm1;
        DataUtils::TYPE_AI ai = DataUtils::TYPE_AI::HARD;
        uint64_t seed = 7;
        int team = 1;  // heroes per side: 1, or 3 for a team fight
        PlayerBot::Policy bot = PlayerBot::Policy::Fighter;
    };

    enum class Winner { Player, Enemy, TimeOut };

    struct Report {
        Winner winner = Winner::TimeOut;
        float timeLeft = 0;  // seconds left on the fight's timer
        float playerHp = 0;  // hit points left on each side's combatant in play
        float enemyHp = 0;
        int playerHits = 0;  // hits landed by each side (blocked ones not counted)
        int enemyHits = 0;
        int frames = 0;
        float gameSeconds = 0;
        int enemyHitFrames = 0;  // frames the enemy's combatant spent in a hit reaction
        uint64_t trace = 0;
        bool ended = false;  // false: the frame budget ran out first
    };

    static constexpr float kFrameStep = 1.f / 60.f;
    // Longer than any fight: the 210 s timer, the knock-out and the end panels.
    static constexpr int kMaxFrames = 60 * 240;

    // A combatant by its CharacterState name; nothing, with a message listing the valid names,
    // for any other text.
    static std::optional<CharacterState> parseCombatant(std::string_view name, std::string* error);
    // A hero form a player can fight with (a story opponent is not one); the reason goes to
    // *error when not.
    static bool playerForm(CharacterState id, std::string* error);
    // Whether a fight with the combatant can be played (its scripts are built); the reason goes
    // to *error when not.
    static bool playable(CharacterState id, std::string* error);
    // The AI levels by name (EASY, NORMAL, HARD, EXTTREME).
    static std::optional<DataUtils::TYPE_AI> parseAi(std::string_view name);

    // Registers what a fight needs, at the start of the process: the game's templates, with
    // the combatant templates of every built script.
    static void prepare();
    // Plays one fight in the engine (which must be current and fresh) and reports it. The
    // optional frame hook runs after every frame (benchmarks count with it).
    static Report run(plat::Engine& engine, const Options& options, const std::function<void()>& afterFrame = {});

    static std::string format(const Options& options, const Report& report);
    static const char* winnerName(Winner winner);
};
