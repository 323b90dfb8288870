#pragma once
// The handler kinds, implemented once for every skill script: bullet, charge, hit, throw, aim,
// visual, sweep, drop, flight, orb and spread, with their variants. Each runs one row of a
// script's handler table for one clip event.
//
// Guard: every kind but the charge and the making of orbs does nothing unless the caster's
// own controller is in SKILL; the completions of throws, sweeps, drops and flights run
// whatever the caster's state is by then.
#include "platform/core/Vector2.h"
#include "skills/SkillHandler.h"

namespace plat {
class GameObject;
}

namespace Base {

class SkillScript;

class SkillHandlers {
public:
    static void Run(SkillScript& script, const SkillHandler& row, int stt);

    // The damage the row deals (or writes into a collider) for stt, from the script's bases.
    static float Amount(const SkillScript& script, const SkillHandler& row, int stt);
    // Turns an object about the view axis so that its local up axis points at the point.
    static void TurnToward(plat::GameObject& object, plat::Vector2 point);
    // The unit vector from a point toward another; along the facing when they coincide.
    static plat::Vector2 Direction(plat::Vector2 from, plat::Vector2 to, float facing);

    // Seconds a thrown object takes per unit of distance.
    static constexpr float kThrowSecondsPerUnit = 0.025f;
    static constexpr float kOrbRange = 30.f;
    static constexpr float kSpreadRange = 20.f;
    static constexpr float kDropHeight = 10.f;
    static constexpr float kChestLift = 1.5f;

private:
    static void Bullet(SkillScript& s, const SkillHandler& row, int stt);
    static void Charge(SkillScript& s, const SkillHandler& row);
    static void Hit(SkillScript& s, const SkillHandler& row, int stt);
    static void Throw(SkillScript& s, const SkillHandler& row, int stt);
    static void Aim(SkillScript& s, const SkillHandler& row);
    static void Visual(SkillScript& s, const SkillHandler& row);
    static void Sweep(SkillScript& s, const SkillHandler& row, int stt);
    static void Drop(SkillScript& s, const SkillHandler& row);
    static void Flight(SkillScript& s, const SkillHandler& row);
    static void MakeOrbs(SkillScript& s, const SkillHandler& row);
    static void LaunchOrb(SkillScript& s, const SkillHandler& row, int stt);
    static void Spread(SkillScript& s, const SkillHandler& row, int stt);

    static void Damage(SkillScript& s, const SkillHandler& row, int stt);
    static void SweepAlongFacing(SkillScript& s, const SkillHandler& row);
    static void ShowEffect(SkillScript& s, const SkillHandler& row, int stt, plat::Vector2 at);
    static void Notify(SkillScript& s, AiNotice notice);
    static plat::Vector2 SpotPoint(const SkillScript& s, Spot spot, plat::Vector2 offset);
};

}  // namespace Base
