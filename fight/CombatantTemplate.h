#pragma once
// What every combatant shares: the animator controller they all play
// (data/animators/combatant.json) and the two body layers, "Player" (8) and "Enemy" (9). Each
// combatant's template is built by its skill script (skills/CombatantBuilder).
#include <memory>

namespace plat {
class AnimatorController;
}

class CombatantTemplate {
public:
    static constexpr const char* kControllerFile = "animators/combatant.json";
    static constexpr int kPlayerLayer = 8;
    static constexpr int kEnemyLayer = 9;

    // The shared controller, read on first use (null, with an error, when the file is broken).
    static std::shared_ptr<const plat::AnimatorController> controller();
};
