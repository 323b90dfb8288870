#pragma once
// Reads every content file the game can load (a new content file gets its loader called here), through the loader that
// uses it, before the first scene: a broken file stops the game at start-up, before anything is stored, with a message
// naming the file, the entry and the member, instead of failing in the middle of a run.
#include <optional>
#include <string>

class ContentCheck {
public:
    static constexpr const char* kStampFile = "content_checked.txt";

    // Nothing when every file reads; otherwise the first loader's message.
    static std::optional<std::string> run();
    // run(), unless this program has passed the check on this very content in this data folder
    // before: a stamp there (kStampFile, written after a pass) holds the fingerprint() of both.
    static std::optional<std::string> runOnce();
    // Every content file by its path, size and change time, and the program by its size and
    // change time: what a change of either alters.
    static std::string fingerprint();
};
