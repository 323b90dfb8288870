#pragma once
// The parameter names of the combatants' animator controller (data/animators/combatant.json).
// Both controllers address the parameters only through these names.
#include <string_view>

class AnimatorBoolName {
public:
    static constexpr std::string_view walk = "walk";              // float: -1 back, 0 none, +1 forward
    static constexpr std::string_view defend = "defend";          // bool: guard held
    static constexpr std::string_view buff = "buff";              // bool: charge held
    static constexpr std::string_view active = "active";          // bool: transformation playing
    static constexpr std::string_view dash = "dash";              // bool: dash playing
    static constexpr std::string_view jump_front = "jump_front";  // int: 1 start .. 4 landing
    static constexpr std::string_view jump_back = "jump_back";    // int: the same, backward
    static constexpr std::string_view fall = "fall";              // bool: dropping after an airborne skill
    static constexpr std::string_view attack = "attack";          // int: combo step 1..5, 0 none
    static constexpr std::string_view skill1 = "skill1";          // trigger; also the name of a state
    static constexpr std::string_view skill2 = "skill2";          // trigger
    static constexpr std::string_view skill3 = "skill3";          // trigger
    static constexpr std::string_view hit = "hit";                // int: 1..4 light hits, 5 push
    static constexpr std::string_view hit_jump = "hit_jump";      // bool: knocked down
    static constexpr std::string_view win = "win";                // bool: win pose
    static constexpr std::string_view dead = "dead";              // bool: death pose
    static constexpr std::string_view idle = "idle";              // trigger: back to idle
};
