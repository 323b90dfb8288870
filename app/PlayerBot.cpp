/*
 * Turns what the fight shows into control input, one look at a time. Both deciding methods count
 * the shared wait_ down once a call and choose new input when it runs out, so the caller is
 * expected to call them steadily. held_, charging_ and guarding_ record what the bot is holding
 * down, which lets a later call or release() end it with the matching exit. Buttons taken through
 * press() let the joystick go first.
 */
#include "app/PlayerBot.h"

#include <cmath>

#include "fight/EnemyIngameController.h"
#include "fight/PlayerIngameController.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Joystick.h"

using Base::EnemyIngameController;
using Base::PlayerIngameController;
using Base::TutorialState;

// Works by change: asking for the direction already held does nothing, so it can be called on
// every look. held_ is updated only once the joystick and its rectangle are found, so a call that
// fails there is tried again by the next one.
void PlayerBot::stick(PlayerIngameController& p, int dir) {
    plat::ui::Joystick* joystick = p.joystick.get();
    if (!joystick || dir == held_) return;
    const plat::RectTransform* rect = joystick->gameObject().rectTransform();
    if (!rect) return;
    const auto r = rect->worldRect();
    const plat::Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
    // The old touch is lifted before a new one starts, both with pointer id 1, so turning round is
    // two separate touches.
    if (joystick->isTouched()) joystick->onPointerUp({centre, 1});
    held_ = dir;
    // With the centre at x 200, dir 1 touches at 350 and dir -1 at 50; dir 0 leaves the finger
    // lifted.
    if (dir != 0) joystick->onPointerDown({{centre.x + 150.f * static_cast<float>(dir), centre.y}, 1});
}

void PlayerBot::press(PlayerIngameController& p, void (PlayerIngameController::*button)()) {
    stick(p, 0);
    (p.*button)();
}

void PlayerBot::release(PlayerIngameController& p) {
    stick(p, 0);
    // Only holds the bot itself began are ended. wait_ keeps its value, so the next look may still
    // be some calls away.
    if (charging_) p.BuffExit();
    if (guarding_ > 0) p.DefendExit();
    charging_ = false;
    guarding_ = 0;
}

// The checks run in order of priority and the first that fits ends the look: holds in progress,
// guard, Active, skills, closing the distance, then close attacks.
void PlayerBot::fight(PlayerIngameController& p, const EnemyIngameController& e) {
    if (policy_ == Policy::Idle) return;
    const plat::Transform* self = p.GetPlayerTransform();
    const plat::Transform* other = e.GetEnemyTransform();
    if (!self || !other) return;
    // wait_ starts at 0, so the first call acts at once. After it is set to 6, five calls return
    // here and the sixth acts.
    if (--wait_ > 0) return;
    wait_ = 6;
    const float gap = other->position().x - self->position().x;
    const float distance = std::fabs(gap);
    const float mp = p.Mp();
    const PlayerState state = p.PlayerState();

    // Counts looks, not calls: a guard set to 4 ends on the fourth look after it. This stands
    // before the state check below so that the guard also runs out while the player is in another
    // state.
    if (guarding_ > 0 && --guarding_ == 0) p.DefendExit();
    if (charging_) {
        // Charging starts beyond a distance of 5 and stops under 2.5; the space between keeps the
        // bot from switching on and off at one boundary.
        if (mp >= p._maxMp || distance < 2.5f || state == PlayerState::HIT) {
            p.BuffExit();
            charging_ = false;
        }
        return;
    }
    if (state != PlayerState::IDLE && state != PlayerState::MOVE && state != PlayerState::ATTACK) return;
    const PlayerState theirs = e.EnemyState();
    // The draw comes last so that it is used up only when the other conditions hold. Moving it
    // would change the later draws a given seed leads to.
    if (guarding_ == 0 && (theirs == PlayerState::SKILL || theirs == PlayerState::ATTACK) && distance < 3.f &&
        draw_.below(100) < 25) {
        stick(p, 0);
        p.DefendEnter();
        guarding_ = 4;
        return;
    }
    // Active needs a full bar, so it is tried before a skill can spend from it.
    if (!p._eventActive && mp >= p._maxMp) return press(p, &PlayerIngameController::Active);
    // A cost of 0 rules the skill out. With both skills affordable, this one is taken on 60 looks
    // in 100 and the next on 35 in 100 of the rest, about 14 in 100 overall.
    if (p._skill3Mp > 0 && mp >= p._skill3Mp && draw_.below(100) < 60) return press(p, &PlayerIngameController::Skill3);
    if (p._skill2Mp > 0 && mp >= p._skill2Mp && draw_.below(100) < 35) return press(p, &PlayerIngameController::Skill2);
    if (distance > 1.6f) {
        if (mp >= p._skill1Mp && distance > 4.f && draw_.below(100) < 20)
            return press(p, &PlayerIngameController::Skill1);
        if (mp >= p._teleportMp && distance > 6.f && draw_.below(100) < 15)
            return press(p, &PlayerIngameController::Teleport);
        if (mp < p._skill1Mp && distance > 5.f && draw_.below(100) < 50) {
            stick(p, 0);
            p.BuffEnter();
            charging_ = true;
            return;
        }
        stick(p, gap > 0 ? 1 : -1);
        return;
    }
    stick(p, 0);
    if (draw_.below(100) < 8) return press(p, &PlayerIngameController::Jump);
    p.Attack();
    // A shorter wait than the usual 6, so attacks follow each other more quickly.
    wait_ = 3;
}

void PlayerBot::lesson(TutorialState step, PlayerIngameController& p, const EnemyIngameController& e) {
    const plat::Transform* self = p.GetPlayerTransform();
    const plat::Transform* other = e.GetEnemyTransform();
    if (!self || !other) return;
    const float gap = other->position().x - self->position().x;
    // A skill the bar cannot pay for yet is charged for first.
    float cost = 0;
    if (step == TutorialState::Skill1) cost = p._skill1Mp;
    if (step == TutorialState::Skill2) cost = p._skill2Mp;
    if (step == TutorialState::Skill3) cost = p._skill3Mp;
    // With a cost of 30 and 20 in the bar this is true, and the switch below plays the Charge case
    // instead of the lesson's own.
    const bool short_ = cost > 0 && p.Mp() < cost;
    const bool holdCharge = step == TutorialState::Charge || step == TutorialState::Charge2 || short_;
    const bool holdGuard = step == TutorialState::Defend;
    // Holds that no longer fit are ended before the wait is counted, so a charge stops on the very
    // call where the bar reaches the cost.
    if (charging_ && !holdCharge) {
        p.BuffExit();
        charging_ = false;
    }
    if (guarding_ > 0 && !holdGuard) {
        p.DefendExit();
        guarding_ = 0;
    }
    if (--wait_ > 0) return;
    wait_ = 10;
    const PlayerState state = p.PlayerState();
    switch (short_ ? TutorialState::Charge : step) {
        case TutorialState::Move:
            stick(p, gap > 0 ? 1 : -1);
            return;
        case TutorialState::Attack:
            stick(p, std::fabs(gap) > 1.6f ? (gap > 0 ? 1 : -1) : 0);
            if (std::fabs(gap) <= 1.6f) p.Attack();
            wait_ = 4;
            return;
        case TutorialState::Defend:
            stick(p, 0);
            if (guarding_ == 0) {
                p.DefendEnter();
                // Here guarding_ is a plain flag: nothing in this method counts it down, and the
                // guard stays up until the step changes.
                guarding_ = 1;
            }
            return;
        case TutorialState::Dash:
            return press(p, &PlayerIngameController::Teleport);
        case TutorialState::Jump:
            return press(p, &PlayerIngameController::Jump);
        case TutorialState::Charge:
        case TutorialState::Charge2:
            stick(p, 0);
            if (!charging_ && state == PlayerState::IDLE) {
                p.BuffEnter();
                charging_ = true;
            }
            return;
        case TutorialState::Skill1:
            return press(p, &PlayerIngameController::Skill1);
        case TutorialState::Skill2:
            return press(p, &PlayerIngameController::Skill2);
        case TutorialState::Skill3:
            return press(p, &PlayerIngameController::Skill3);
        case TutorialState::Active:
            return press(p, &PlayerIngameController::Active);
        default:
            stick(p, 0);
            return;
    }
}
