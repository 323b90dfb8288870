#pragma once
// Hides its object a number of game seconds after each activation, which hands a pooled copy
// back to its pool. Counts in update, so it allocates nothing; a deactivation from outside
// simply ends the countdown, and the next activation starts it again.
#include "platform/core/Behaviour.h"

class EffectSelfHide : public plat::Behaviour {
public:
    explicit EffectSelfHide(float delay) : delay_(delay) {}
    float delay() const { return delay_; }

protected:
    void onEnable() override { left_ = delay_; }
    void update() override;

private:
    float delay_;
    float left_ = 0;
};
