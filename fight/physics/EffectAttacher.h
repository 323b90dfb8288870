#pragma once
// Gives a pooled effect template the components its catalogue entry asks for: the damage
// collider of its side with a trigger shape, the mover of a projectile and the effect sound.
// EffectCatalogue::makeTemplate calls it for every effect template it builds.
#include <optional>
#include <string_view>

#include "core/SoundType.h"
#include "fight/EffectEntry.h"

namespace plat {
class GameObject;
}

class EffectAttacher {
public:
    // Side of the trigger shape given to bullets, and radius of the one given to balls.
    static constexpr float kBulletSize = 1.f;
    static constexpr float kBallRadius = 0.5f;
    // Layers of the two sides' projectiles. A side's projectiles pass through each other and
    // through their own side's combatant (CombatantTemplate's body layers), so a volley or a
    // ring of orbs does not cancel itself and a shot does not end on its shooter; they meet
    // the other side's projectiles and combatant, and everything on other layers.
    static constexpr int kPlayerSkillLayer = 10;
    static constexpr int kEnemySkillLayer = 11;

    // Throws plat::DataError naming the entry when it names no effect sound.
    static void Check(const EffectEntry& entry);
    static void Attach(plat::GameObject& root, const EffectEntry& entry);
    // Names the projectile layers and sets their collisions (idempotent; Attach calls it, so
    // the collision matrix holds wherever projectiles exist, after a restart too).
    static void SetUpLayers();
    // A SoundType by its name ("KiBlast"); none for an unknown name.
    static std::optional<Base::SoundType> soundTypeOf(std::string_view name);
};
