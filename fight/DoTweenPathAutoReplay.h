#pragma once
// Puts the path tweens of an effect back at their start each time the effect is shown, so a
// pooled copy replays its paths from the beginning.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenPath.h"

namespace Other::Effect {

class DoTweenPathAutoReplay : public plat::Behaviour {
public:
    DoTweenPathAutoReplay() = default;
    explicit DoTweenPathAutoReplay(std::vector<plat::Ref<plat::TweenPath>> paths) : doTweenPaths(std::move(paths)) {}

protected:
    void onEnable() override;

private:
    std::vector<plat::Ref<plat::TweenPath>> doTweenPaths;
};

}  // namespace Other::Effect
