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
    // run(), unless this program has passed the check on this very content before: a stamp
    // written after a pass holds the fingerprint() of both. The data folder has one (kStampFile),
    // and so does the program's own folder (programStamp()), so a first start in a new data
    // folder skips the check the program has passed already. A pass, or a skip on the program's
    // stamp, leaves the data folder's stamp current.
    static std::optional<std::string> runOnce();
    // Every content file by its path, size and a hash of its bytes, and the program by its size,
    // times and inode: what a change of either alters.
    static std::string fingerprint();
    // The stamp beside the running program ("<program>.content_checked.txt"); empty when the
    // program's path is unknown. A folder that cannot be written keeps none.
    static std::string programStamp();
    // Keeps the program's stamp at this path instead (a test's own folder: every test process
    // runs the same program, and their stamps beside it would overwrite one another); an empty
    // path puts it back beside the program.
    static void setProgramStamp(std::string path);
};
