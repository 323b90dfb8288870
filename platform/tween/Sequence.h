#pragma once
// A tween made of tweens laid on one timeline: append places a tween after everything so far,
// join starts it together with the last appended one, appendInterval leaves a gap and
// appendCallback calls a function at that point. A placed tween is driven by its sequence:
// pause, kill and loop the sequence. Build it before it starts (in the frame it is made).
#include <functional>

#include "platform/tween/Tween.h"

namespace plat {

class Sequence : public Tween {
public:
    Sequence() = default;

    Sequence& append(Tween tween);
    Sequence& join(Tween tween);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(Callback fn);

private:
    friend class TweenSystem;
    Sequence(uint32_t index, uint32_t serial) : Tween(index, serial) {}
};

}  // namespace plat
