#pragma once
// The fight scene played by the player bot inside a headless walk: the bot fights while the
// fight plays; once the end panel has been up a second the bot lets go and leaves through the
// panel's menu (a fight that goes home by itself first needs no press). Ends when the home
// scene is back.
#include <functional>

class PlayerBot;
class ScreenWalk;

namespace BotFight {

// False, with a sentence, when the walk ran out of frames first. onPanel(won) runs once when
// the bot leaves through the end panel.
bool play(ScreenWalk& walk, PlayerBot& bot, const std::function<void(bool won)>& onPanel = {});

}  // namespace BotFight
