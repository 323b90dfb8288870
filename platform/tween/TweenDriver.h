#pragma once
// What a property tween writes: it captures its start value when the tween starts (after its
// delay) and writes the value at an eased progress, which may overshoot [0, 1].
namespace plat {

class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    virtual void startup() = 0;
    virtual void apply(float progress) = 0;
};

}  // namespace plat
