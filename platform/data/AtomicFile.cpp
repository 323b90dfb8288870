/*
 * Writing fills a temporary in the target's own folder, and it takes the target's name only once
 * its bytes are written and flushed. Reading opens the path first and then examines the open
 * descriptor, so the checks and the bytes concern the same file even if the path is replaced
 * meanwhile. Where a system call fails, fail() turns errno into the caller's message.
 */
#include "platform/data/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>

namespace plat {
namespace {
// The reason is errno as it stands at this call; the constant false lets write() report and return
// in one statement.
bool fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

// "a/b.json" gives "a", "b.json" gives "." and "/b.json" gives "/", where a plain cut at the slash
// would leave an empty name.
std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// "<path>.tmp-<pid>-<n>-<random>": unique within the process by n, across processes by pid and
// the random part (a pid reused after a crash leaves its temporary behind, never shared).
std::string tempName(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    static const unsigned salt = std::random_device{}();
    return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + "-" + std::to_string(salt);
}
}  // namespace

bool AtomicFile::write(const std::string& path, std::string_view bytes, mode_t mode, std::string* error) {
    const std::string tmp = tempName(path);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0) return fail(error, "cannot create " + tmp);
    // The umask may have narrowed the mode; exactly the mode asked for is set.
    if (::fchmod(fd, mode) != 0) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail(error, "cannot set the mode of " + tmp);
    }
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        // A call may take fewer bytes than offered: if 4 of 10 are taken, the next round offers
        // the other 6. Empty input skips the loop and yields an empty file.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            ::unlink(tmp.c_str());
            return fail(error, "cannot write " + tmp);
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail(error, "cannot flush " + tmp);
    }
    ::close(fd);
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        // unlink() may set errno too, so the value from rename() is put back for the message.
        int saved = errno;
        ::unlink(tmp.c_str());
        errno = saved;
        return fail(error, "cannot replace " + path);
    }
    // The rename itself must reach the disk too.
    int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The target is already replaced by now, so a folder that cannot be opened or flushed does not
    // change the result.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

AtomicFile::Read AtomicFile::readRegular(const std::string& path, std::string& out, size_t maxBytes,
                                         std::string* error) {
    out.clear();
    // Non-blocking, so opening a FIFO returns at once; it is refused below.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // Settled before fail() builds its message, since that work could change errno.
        const Read kind = errno == ENOENT ? Read::Missing : Read::Failed;
        fail(error, "cannot open " + path);
        return kind;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        fail(error, "cannot examine " + path);
        ::close(fd);
        return Read::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        if (error) *error = path + " is not a regular file";
        return Read::NotRegular;
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        ::close(fd);
        if (error)
            *error = path + " holds " + std::to_string(st.st_size) + " bytes, more than " + std::to_string(maxBytes);
        return Read::TooLarge;
    }
    char buf[4096];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(error, "cannot read " + path);
            ::close(fd);
            return Read::Failed;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
        // Tested after each block, so out passes maxBytes by at most one buffer (4096 bytes). It
        // keeps what was read so far, so its content counts only with Read::Ok.
        if (out.size() > maxBytes) {  // the file grew while it was read
            ::close(fd);
            if (error) *error = path + " holds more than " + std::to_string(maxBytes) + " bytes";
            return Read::TooLarge;
        }
    }
    ::close(fd);
    return Read::Ok;
}

bool AtomicFile::read(const std::string& path, std::string& out, std::string* error) {
    return readRegular(path, out, kMaxRead, error) == Read::Ok;
}

}  // namespace plat
