#pragma once
// The one way the game opens a file in its data folder (settings, analytics, attribution,
// remote configuration, notifications, opened links, the store's key): regular files only,
// opened without following a link and without blocking, then examined (fstat) before a byte
// moves; bounded in size; created 0600 and kept so whatever the umask. A FIFO, a device, a link
// (to /dev/zero or out of the folder) or an oversized file is refused with a reason instead of
// hanging the start, filling memory or writing somewhere else.
#include <string>
#include <string_view>

#include "platform/data/AtomicFile.h"

namespace plat {

class DataFile {
public:
    using Result = AtomicFile::Read;  // Ok, Missing, NotRegular, TooLarge, Failed
    static constexpr size_t kMaxBytes = AtomicFile::kMaxRead;

    // The whole file into out (empty unless Ok); the reason in *error when given.
    static Result read(const std::string& path, std::string& out, size_t maxBytes = kMaxBytes,
                       std::string* error = nullptr);
    // Appends bytes in one write, creating the file; TooLarge when the file would grow past
    // maxBytes (nothing is written then).
    static Result append(const std::string& path, std::string_view bytes, size_t maxBytes = kMaxBytes,
                         std::string* error = nullptr);
    // Replaces the whole file through a temporary beside it (AtomicFile): a link or FIFO in its
    // place is replaced, never followed. TooLarge when bytes exceed maxBytes.
    static Result replace(const std::string& path, std::string_view bytes, size_t maxBytes = kMaxBytes,
                          std::string* error = nullptr);
};

}  // namespace plat
