#pragma once
// A headless walk through every screen of the game from the home screen, as a player opens
// them: the login calendar when the home screen starts with it (ScreenWalk claims it), the
// home screen and its interface switch, the hero collection, the shop and its tabs, the spin
// dialog, a pack offer, the quest dialog and its two tabs, the gift and remove-ads dialogs,
// the settings dialog and the rate prompt, then each mode from mode selection (the story hero
// pick, map and level dialog, versus select and its boost dialog, the tournament's hero pick
// and bracket, training's hero pick and its fight). Each screen is opened by its real button
// and checked to be up, then closed as a player closes it (the back key, the top bar's back
// button, a close button) and the screen under it is checked to be back. Prints one line per
// screen. Needs a data folder whose first run (the tutorial) is done; what the walk does (the
// story hero pick seen, the tournament's bracket) stays stored.
#include "app/ScreenWalk.h"

namespace EveryScreenWalk {

using Options = ScreenWalk::Options;

// Runs the engine (which must exist) from the loading scene; 0 when every screen opened and
// closed as it should.
int run(const Options& options);

}  // namespace EveryScreenWalk
