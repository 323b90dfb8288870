#pragma once
// Whole-file writes that either replace the old file completely or leave it untouched: the
// bytes go to a temporary file beside it, are flushed to disk, and the temporary is renamed
// over the target.
#include <sys/types.h>

#include <string>
#include <string_view>

namespace plat {

class AtomicFile {
public:
    // False (with the reason in *error when given) if anything failed; the old file is intact then.
    static bool write(const std::string& path, std::string_view bytes, mode_t mode = 0644,
                      std::string* error = nullptr);
    // The whole file; false when it cannot be read.
    static bool read(const std::string& path, std::string& out, std::string* error = nullptr);
};

}  // namespace plat
