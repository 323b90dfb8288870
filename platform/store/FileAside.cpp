/*
 * Renames a file, or a database with its companions, to a time-stamped name beside it. Both moves
 * first pick a free name and then rename, because rename() silently replaces an existing target.
 */
#include "platform/store/FileAside.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/app/Clock.h"

namespace plat {
namespace {
// lstat does not follow links, so a link to nothing still counts as a taken name.
bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::string stamp() {
    DateTime t = Clock::now();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.year(), t.month(), t.day(), t.hour(), t.minute(),
                  t.second());
    return buf;
}

// A name not yet taken by the file or by its companions.
std::string freeName(const std::string& path) {
    const std::string base = path + ".aside-" + stamp();
    for (int n = 1;; ++n) {
        // The first try has no number; if one of its three names is taken, the next ends in "-2".
        std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
        if (!exists(candidate) && !exists(candidate + "-wal") && !exists(candidate + "-shm")) return candidate;
    }
}

bool renameTo(const std::string& from, const std::string& to, std::string* error) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    if (error) *error = "cannot rename " + from + " to " + to + ": " + std::strerror(errno);
    return false;
}
}  // namespace

std::optional<std::string> FileAside::move(const std::string& path, std::string* error) {
    std::string target = freeName(path);
    if (!renameTo(path, target, error)) return std::nullopt;
    return target;
}

std::optional<std::string> FileAside::moveDatabase(const std::string& path, std::string* error) {
    std::string target = freeName(path);
    // A missing main file is no failure: its companions may still have to move, and the returned
    // path then names a file that is not there.
    if (exists(path) && !renameTo(path, target, error)) return std::nullopt;
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string companion = path + suffix;
        // A companion left behind would be replayed into the fresh database: it must go too.
        if (exists(companion) && !renameTo(companion, target + suffix, error)) return std::nullopt;
    }
    return target;
}

}  // namespace plat
