#pragma once
// The shape of a headless run through the home screens whose fights the player bot plays
// (versus, tournament): the screen walk (10 frames a step) and the bot, the home menu's mode
// panels, and the entry point that makes one run and plays it:
//
//     class Run : public BotRun { ... int run(); };
//     int run(const Options& options) { return BotRun::play<Run>(options); }
#include "app/PlayerBot.h"
#include "app/ScreenWalk.h"

class ModeManagerUI;

class BotRun {
public:
    template <class R, class O>
    static int play(const O& options) {
        R r(options);
        return r.run();
    }

protected:
    explicit BotRun(const ScreenWalk::Options& o) : walk_(o, 10) {}

    // The mode panels of the home menu, or null when the home scene is not up.
    static ModeManagerUI* modePanels();

    ScreenWalk walk_;
    PlayerBot bot_;
};
