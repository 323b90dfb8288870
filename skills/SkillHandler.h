#pragma once
// One row of a skill script's handler table: the clip event it answers, the handler kind that
// runs it and what the kind needs (pools, damage share, push rule, placement, timing). Every
// script hands its table to its base, and the kinds are implemented once (SkillHandlers).
#include <cstdint>
#include <string_view>

#include "platform/core/Vector2.h"

namespace Base {

enum class HandlerKind : int32_t {
    Bullet,  // a straight projectile with a damage collider
    Charge,  // a skill's charge-up effect at its anchor, kept in Effect (no guard)
    Hit,     // damage straight to the opponent and an effect on it
    Throw,   // an object flies to the opponent's chest and deals its damage on arrival
    Aim,     // a visual beside the caster turned toward a point
    Visual,  // a visual placed without turning
    Sweep,   // a visual moved a fixed distance in a fixed time, hidden at the end
    Drop,    // a visual that falls onto the opponent
    Flight,  // a visual flown 20 units toward the opponent's chest (an aimed sweep)
    Orb,     // orbs kept at the anchor's children (making), then launched one per event
    Spread,  // three ball projectiles in a fan
};

// The damage base a share is taken of.
enum class DamageBase : int32_t { None, Bullet, Skill2, Skill3 };

enum class PushRule : int32_t {
    Collider,  // a projectile keeps its collider's own rule
    Never,
    Always,
    SttNonZero,  // knocks back exactly when stt is not 0
    SttAtLeast,  // knocks back exactly when stt is at least pushFrom
};

// Where a handler puts its object or effect.
enum class Spot : int32_t {
    AttackPoint,     // the attack point + (0, offset.y)
    Chest,           // the opponent's position + (0, 1.5)
    Opponent,        // the opponent's position + offset
    OpponentGround,  // the opponent's x on the ground line
    Caster,          // the own position + (facing x offset.x, offset.y)
    AtPos,           // the value Pos holds
    Anchor,          // skill2TuLuc or skill3TuLuc
};

enum class Scaling : int32_t {
    Keep,      // the template's own scale
    CasterXY,  // (own x scale, own y scale, 1): a mirrored, flat 2D object
    Caster,    // the full own local scale
};

// What an aimed object is turned toward.
enum class Aiming : int32_t {
    None,
    Chest,         // the opponent's chest
    OpponentPlus,  // the opponent's position + (0, aimDy)
    Tilt,          // the spawn point + (facing, r), r drawn in -0.25..0.25
    AtPos,         // the value Pos holds
};

// What a player-side handler tells the enemy AI afterwards.
enum class AiNotice : int32_t { None, Skill1, Other };

// Something a handler does besides its kind.
enum class Extra : int32_t {
    None,
    Sweep,  // a hit that also sweeps its object from the attack point
    Aim,    // a hit that also shows its object at the attack point, turned toward the chest
    Hit,    // a sweep that also hits
};

// A pool by its field name: on the script's pool owner, or shared (on ObjectPoolerManager).
struct PoolName {
    std::string_view name{};
    bool shared = false;
    constexpr bool empty() const { return name.empty(); }
};
constexpr PoolName Shared(std::string_view name) { return {name, true}; }
constexpr PoolName Own(std::string_view name) { return {name, false}; }

struct SkillHandler {
    std::string_view event;
    bool takesStt = false;
    HandlerKind kind = HandlerKind::Hit;
    // The object: one pool, or the player member of a side pair with its enemy member.
    PoolName pool{};
    PoolName enemyPool{};
    // The effect of a hit or an arrival, or the second effect of a visual: for every stt, or
    // for stt != 0 when effectZero names the one for stt 0.
    PoolName effect{};
    PoolName effectZero{};
    DamageBase base = DamageBase::None;
    float fraction = 0;        // share of the base (for stt 0 when fractionFinal is set)
    float fractionFinal = -1;  // share for stt != 0 when it differs; below 0 the same
    PushRule push = PushRule::Never;
    int pushFrom = 0;
    Spot spot = Spot::AttackPoint;
    plat::Vector2 offset{};
    Scaling scaling = Scaling::CasterXY;
    Aiming aim = Aiming::None;
    float aimDy = 0;
    Spot effectSpot = Spot::Chest;  // Chest, or Opponent (no lift)
    bool effectCasterScale = false;
    bool setsPos = false;  // a visual writes its point to Pos
    float distance = 0;    // sweep, flight
    float duration = 0;    // sweep, flight, drop
    bool jitter = false;   // drop: x shifted by r in -1..1, Pos = the opponent's position
    int anchor = 2;        // charge, orb: skill2TuLuc or skill3TuLuc
    bool drift = false;    // charge: drifts by (0.25 x facing, 0.5) after 0.3 s, in 0.5 s
    int orbCount = 0;      // orb: above 0 for the making event
    bool orbSend = false;  // orb launch: the orb itself flies (else it is replaced by a bullet)
    Extra extra = Extra::None;
    AiNotice notice = AiNotice::None;
    bool playShot = false;  // plays the audio service's shot clip

    // The share this event deals for the given stt.
    constexpr float share(int stt) const { return (stt != 0 && fractionFinal >= 0) ? fractionFinal : fraction; }
    // Whether the event knocks back for the given stt (a collider rule counts as pushing).
    constexpr bool pushes(int stt) const {
        switch (push) {
            case PushRule::Collider:
            case PushRule::Always:
                return true;
            case PushRule::Never:
                return false;
            case PushRule::SttNonZero:
                return stt != 0;
            case PushRule::SttAtLeast:
                return stt >= pushFrom;
        }
        return false;
    }
    constexpr bool guarded() const {
        return kind != HandlerKind::Charge && !(kind == HandlerKind::Orb && orbCount > 0);
    }
};

}  // namespace Base
