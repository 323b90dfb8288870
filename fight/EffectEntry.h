#pragma once
// One effect or projectile template as data/effects.json describes it: which side its
// collider belongs to and its kind, how it moves, when it hides itself and what it sounds like.
#include <string>

enum class EffectSide { None, Player, Enemy };
enum class EffectTag { None, Bullet, Ball };
enum class EffectMover { None, Bullet, Ball };

struct EffectEntry {
    std::string owner;  // the pool owner's class name, or "ObjectPoolerManager"
    std::string stem;   // the template field's stem
    EffectSide side = EffectSide::None;
    EffectTag tag = EffectTag::None;
    EffectMover mover = EffectMover::None;
    float speed = 0;      // units per second of a straight bullet
    float hideAfter = 0;  // seconds from activation until the copy hides itself
    std::string sound;    // effect sound name; empty for none
};
