#pragma once
// Reads every content file the game can load (a new content file gets its loader called here), through the loader that
// uses it, before the first scene: a broken file stops the game at start-up, before anything is stored, with a message
// naming the file, the entry and the member, instead of failing in the middle of a run.
#include <optional>
#include <string>

class ContentCheck {
public:
    // Nothing when every file reads; otherwise the first loader's message.
    static std::optional<std::string> run();
};
