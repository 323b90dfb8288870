#pragma once
#include <cstdint>

namespace Base {

// The action step of the first-run tutorial; the combatants and the AI read it.
enum class TutorialState : int32_t {
    None = 0,
    Move = 1,
    MoveDone = 2,
    Attack = 3,
    AttackDone = 4,
    Defend = 5,
    DefendDone = 6,
    Dash = 7,
    DashDone = 8,
    Jump = 9,
    JumpDone = 10,
    Charge = 11,
    ChargeDone = 12,
    Skill1 = 13,
    Skill1Done = 14,
    Skill2 = 15,
    Skill2Done = 16,
    Skill3 = 17,
    Skill3Done = 18,
    Charge2 = 19,
    Charge2Done = 20,
    Active = 21,
    ActiveDone = 22,
    Done = 23,
};

}  // namespace Base
