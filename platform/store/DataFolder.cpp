/*
 * Creates the data folder and guards it with an flock on a file inside, held through one
 * descriptor for the process. claim() makes the folder, locks it without waiting and records
 * descriptor and path in the two globals below; release() undoes that. SetUpLock consults the same
 * globals and otherwise waits for the lock on a descriptor of its own.
 */
#include "platform/store/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plat {
namespace {
int gLockFd = -1;
std::string gClaimed;

bool fail(std::string* error, const std::string& what) {
    if (error) *error = what;
    return false;
}

bool isFolder(const std::string& path, std::string* error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return fail(error, path + ": " + std::strerror(errno));
    if (!S_ISDIR(st.st_mode)) return fail(error, path + " is not a folder");
    return true;
}
}  // namespace

bool DataFolder::make(const std::string& path, std::string* error) {
    if (path.empty()) return fail(error, "the data folder is empty text");
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return isFolder(path, error);
    // Each missing level is made in turn, mode 0700 whatever the umask; levels that exist stay.
    for (size_t pos = 0; pos != std::string::npos;) {
        // Searching from pos + 1 skips a leading slash: "/a/b" gives "/a", then "/a/b" once find
        // returns npos, which also ends the loop.
        pos = path.find('/', pos + 1);
        const std::string level = path.substr(0, pos);
        if (::stat(level.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode))
                return fail(error, "cannot create the data folder " + path + ": " + level + " is not a folder");
            continue;
        }
        // EEXIST means another process made the level after the stat, which is just as good.
        if (::mkdir(level.c_str(), 0700) != 0 && errno != EEXIST)
            return fail(error, "cannot create the data folder " + path + ": " + std::strerror(errno));
        ::chmod(level.c_str(), 0700);
    }
    return isFolder(path, error);
}

bool DataFolder::claim(const std::string& path, std::string* error) {
    // A repeat claim must stop here: a second open of the file would conflict with the lock this
    // process already holds.
    if (gLockFd >= 0 && gClaimed == path) return true;
    if (!make(path, error)) return false;
    const std::string lockPath = path + "/" + kLockFile;
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return fail(error, "cannot open the lock file " + lockPath + ": " + std::strerror(errno));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int saved = errno;
        ::close(fd);
        if (saved == EWOULDBLOCK)
            return fail(error, "the data folder " + path + " is in use by another copy of the game");
        return fail(error, "cannot lock the data folder " + path + ": " + std::strerror(saved));
    }
    ::fchmod(fd, 0600);
    // The earlier folder is let go only now, so a failed claim leaves it held.
    release();
    gLockFd = fd;
    gClaimed = path;
    return true;
}

void DataFolder::release() {
    if (gLockFd >= 0) ::close(gLockFd);
    gLockFd = -1;
    gClaimed.clear();
}

DataFolder::SetUpLock::SetUpLock(const std::string& path) {
    // Waiting here would never end, as the lock is held by this very process.
    if (gLockFd >= 0 && gClaimed == path) return;
    fd_ = ::open((path + "/" + kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) return;  // a folder without rights fails later, where it says why
    ::fchmod(fd_, 0600);
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
}

DataFolder::SetUpLock::~SetUpLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace plat
