#pragma once
// The data folder of a run: made private to the user (mode 0700) when the game creates it, and
// held by one game at a time through an advisory lock (flock on "herofight.lock" inside it), so
// a second copy of the game on the same folder stops before it reads or writes anything.
#include <string>

namespace plat {

class DataFolder {
public:
    static constexpr const char* kLockFile = "herofight.lock";

    // Makes path and its missing parents with mode 0700 whatever the umask; false, with the
    // reason in *error, for an empty path, a path that is not a folder or a folder that cannot
    // be made.
    static bool make(const std::string& path, std::string* error = nullptr);

    // make(), then takes the folder's lock for this process (until release() or exit). False,
    // with the reason in *error, when the folder cannot be made or another run holds it; a
    // folder held by another run is not touched.
    static bool claim(const std::string& path, std::string* error = nullptr);
    static void release();

    // Waits for the folder's lock and holds it while it lives, unless this process has claimed
    // the folder already: opening a store is then one start at a time even without a claim.
    class SetUpLock {
    public:
        explicit SetUpLock(const std::string& path);
        ~SetUpLock();
        SetUpLock(const SetUpLock&) = delete;
        SetUpLock& operator=(const SetUpLock&) = delete;

    private:
        int fd_ = -1;
    };
};

}  // namespace plat
