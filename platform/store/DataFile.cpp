/*
 * Moves whole files between memory and disk under a size limit, reporting each outcome as a Result
 * and, when asked, a reason in words. Reading and appending both open through openRegular, which
 * leaves a descriptor for the caller to close only on Ok. Replacing opens nothing here and leaves
 * the work to AtomicFile. No state is kept between calls.
 */
#include "platform/store/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plat {
namespace {

using Result = DataFile::Result;

// Reads errno, so it must run before close() or another call that could change it.
Result failed(std::string* error, const std::string& what, Result kind = Result::Failed) {
    if (error) *error = what + ": " + std::strerror(errno);
    return kind;
}

// Opens path with flags (plus no link, no blocking, no terminal) and checks it is a regular
// file. On success fd holds it and size its length.
Result openRegular(const std::string& path, int flags, int& fd, off_t& size, std::string* error) {
    // The 0600 mode counts only when O_CREAT makes the file; O_NOFOLLOW refuses a link in the last
    // part of the path only.
    fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
    if (fd < 0) {
        if (errno == ENOENT) return failed(error, "cannot open " + path, Result::Missing);
        // ELOOP: a link; ENXIO: a FIFO nobody reads, opened for writing; both are no plain file.
        if (errno == ELOOP || errno == ENXIO || errno == EISDIR) {
            if (error) *error = path + " is not a regular file";
            return Result::NotRegular;
        }
        return failed(error, "cannot open " + path);
    }
    // Examining the descriptor rather than the path judges the very file that was opened, even if
    // the name now points elsewhere.
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const Result r = failed(error, "cannot examine " + path);
        ::close(fd);
        fd = -1;
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        fd = -1;
        if (error) *error = path + " is not a regular file";
        return Result::NotRegular;
    }
    size = st.st_size;
    return Result::Ok;
}

std::string tooLarge(const std::string& path, unsigned long long bytes, size_t maxBytes) {
    return path + " would hold " + std::to_string(bytes) + " bytes, more than " + std::to_string(maxBytes);
}

}  // namespace

Result DataFile::read(const std::string& path, std::string& out, size_t maxBytes, std::string* error) {
    out.clear();
    int fd = -1;
    off_t size = 0;
    if (const Result r = openRegular(path, O_RDONLY, fd, size, error); r != Result::Ok) return r;
    // The size test refuses a big file before anything is reserved; a file of exactly maxBytes
    // passes.
    if (static_cast<unsigned long long>(size) > maxBytes) {
        ::close(fd);
        if (error) *error = path + " holds " + std::to_string(size) + " bytes, more than " + std::to_string(maxBytes);
        return Result::TooLarge;
    }
    out.reserve(static_cast<size_t>(size));
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            const Result r = failed(error, "cannot read " + path);
            ::close(fd);
            out.clear();
            return r;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
        if (out.size() > maxBytes) {  // the file grew while it was read
            ::close(fd);
            out.clear();
            if (error) *error = path + " holds more than " + std::to_string(maxBytes) + " bytes";
            return Result::TooLarge;
        }
    }
    ::close(fd);
    return Result::Ok;
}

Result DataFile::append(const std::string& path, std::string_view bytes, size_t maxBytes, std::string* error) {
    int fd = -1;
    off_t size = 0;
    // O_CREAT does not rule out Missing: a parent folder that does not exist gives ENOENT too.
    if (const Result r = openRegular(path, O_WRONLY | O_APPEND | O_CREAT, fd, size, error); r != Result::Ok) return r;
    // Private to the player whatever the umask: created 0600, and set so if it was wider.
    ::fchmod(fd, 0600);
    // With 90 bytes on disk, 20 to add and a limit of 100, the sum 110 is refused before a byte is
    // written; a sum of 100 passes.
    if (static_cast<unsigned long long>(size) + bytes.size() > maxBytes) {
        ::close(fd);
        if (error) *error = tooLarge(path, static_cast<unsigned long long>(size) + bytes.size(), maxBytes);
        return Result::TooLarge;
    }
    const char* p = bytes.data();
    size_t left = bytes.size();
    // write() may take only part of the bytes, so the loop goes on from where it stopped; empty
    // input writes nothing but still leaves the file created.
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            const Result r = failed(error, "cannot write " + path);
            ::close(fd);
            return r;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // Some file systems report a write error only at close, so its result counts.
    if (::close(fd) != 0) return failed(error, "cannot write " + path);
    return Result::Ok;
}

Result DataFile::replace(const std::string& path, std::string_view bytes, size_t maxBytes, std::string* error) {
    if (bytes.size() > maxBytes) {
        if (error) *error = tooLarge(path, bytes.size(), maxBytes);
        return Result::TooLarge;
    }
    return AtomicFile::write(path, bytes, 0600, error) ? Result::Ok : Result::Failed;
}

}  // namespace plat
