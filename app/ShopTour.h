#pragma once
// A headless walk through the shop as a player makes it: from the home screen, the shop
// button, each tab, the free coins, then back home and a pack offer paged forward, the gift
// hero taken for a video and the remove-ads offer opened and closed; printing what each press
// opens. Needs a data folder whose first run (the tutorial) is done. What the walk takes (the
// free coins, the gift hero) stays stored, as it would for a player.
#include "app/ScreenWalk.h"

namespace ShopTour {

using Options = ScreenWalk::Options;

// Runs the engine (which must exist) from the loading scene; 0 when every screen opened.
int run(const Options& options);

}  // namespace ShopTour
