#pragma once
// Whole-file writes that either replace the old file completely or leave it untouched: the
// bytes go to a temporary file beside it, are flushed to disk, and the temporary is renamed
// over the target. Reads take regular files only, opened without blocking and bounded in size,
// so a FIFO, a device or a link to one is refused instead of hanging or filling memory.
#include <sys/types.h>

#include <string>
#include <string_view>

namespace plat {

class AtomicFile {
public:
    // False (with the reason in *error when given) if anything failed; the old file is intact
    // then. The temporary file has a name of its own per call (created exclusively), so two
    // writers never share one; the file gets exactly mode, whatever the umask.
    static bool write(const std::string& path, std::string_view bytes, mode_t mode = 0600,
                      std::string* error = nullptr);

    enum class Read { Ok, Missing, NotRegular, TooLarge, Failed };
    static constexpr size_t kMaxRead = 64u << 20;
    // The whole of a regular file of at most maxBytes; anything else says what it is (and the
    // reason in *error). Failed is an error of the system (rights, I/O), not of the file.
    static Read readRegular(const std::string& path, std::string& out, size_t maxBytes = kMaxRead,
                            std::string* error = nullptr);
    // readRegular() == Ok.
    static bool read(const std::string& path, std::string& out, std::string* error = nullptr);
};

}  // namespace plat
