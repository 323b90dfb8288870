#pragma once
// The player's side of a headless fight: it works the controls a player has (the joystick,
// attack, the three skills, charge and guard held, dash, jump, transform), looking at the fight
// every few frames, deterministically from its seed. In the tutorial it does what each lesson
// asks (the pointing hand's control). Its policy says how it fights.
#include <cstdint>

#include "fight/TutorialState.h"
#include "platform/app/Pcg32.h"

namespace Base {
class EnemyIngameController;
class PlayerIngameController;
}  // namespace Base

class PlayerBot {
public:
    enum class Policy {
        Fighter,  // fights to win with every control
        Idle,     // stands still and presses nothing: a fight it is in is lost or timed out
    };

    explicit PlayerBot(uint64_t seed = 7, Policy policy = Policy::Fighter) : draw_(seed, 0xb07), policy_(policy) {}

    Policy policy() const { return policy_; }

    // One look at the fight, by the policy.
    void fight(Base::PlayerIngameController& p, const Base::EnemyIngameController& e);
    // Does what the tutorial's lesson asks.
    void lesson(Base::TutorialState step, Base::PlayerIngameController& p, const Base::EnemyIngameController& e);
    // Lets go of every held control.
    void release(Base::PlayerIngameController& p);

private:
    void press(Base::PlayerIngameController& p, void (Base::PlayerIngameController::*button)());
    // Holds the joystick toward dir, or lets it go (0), as a finger on its area would.
    void stick(Base::PlayerIngameController& p, int dir);

    plat::Pcg32 draw_;
    Policy policy_;
    int wait_ = 0;
    int held_ = 0;
    int guarding_ = 0;  // looks left before the guard is let go
    bool charging_ = false;
};
