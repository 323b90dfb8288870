#pragma once
// The player of the headless first run: in the tutorial it follows the pointing hand (the
// action step's control), in a fight it works the controls a player has (joystick, attack,
// skills, charge, guard, dash, transform). It acts every few frames, deterministically.
#include <cstdint>

#include "fight/TutorialState.h"
#include "platform/app/Pcg32.h"

namespace Base {
class EnemyIngameController;
class PlayerIngameController;
}  // namespace Base

class FirstRunBot {
public:
    explicit FirstRunBot(uint64_t seed = 7) : draw_(seed, 0xf1) {}

    // Does what the lesson asks.
    void lesson(Base::TutorialState step, Base::PlayerIngameController& p, const Base::EnemyIngameController& e);
    // Fights to win.
    void fight(Base::PlayerIngameController& p, const Base::EnemyIngameController& e);
    // Lets go of every held control.
    void release(Base::PlayerIngameController& p);

private:
    void stick(Base::PlayerIngameController& p, int dir);

    plat::Pcg32 draw_;
    int wait_ = 0;
    int held_ = 0;
    bool charging_ = false;
    bool guarding_ = false;
    int guardFrames_ = 0;
};
