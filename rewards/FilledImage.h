#pragma once
// A countdown ring: lowers an image's fill from 1 to 0 over `time` seconds of game time, in
// steps of 1/(time x 60), each step lasting at least one frame, then runs one action once.
// Enabling the object resumes the countdown from the current fill; disabling stops it.
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace plat::ui {
class Image;
}

class FilledImage : public plat::Behaviour {
public:
    float time = 3;
    plat::Ref<plat::ui::Image> img;
    std::function<void()> onComplete;

    // Fill back to 1, the image shown, and action run once at the end of a fresh countdown.
    void StartFiledImage(std::function<void()> action);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    plat::Routine Countdown();
    void restart();

    plat::RoutineHandle countdown_;
};
