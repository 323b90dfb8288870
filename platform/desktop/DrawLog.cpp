/*
 * Compares two logs step by step and copies leading steps, reading both the bytes and the offsets
 * where steps end.
 */
#include "platform/desktop/DrawLog.h"

#include <algorithm>

namespace plat::desktop {

// A home screen logs some 400 KB in a few hundred steps.
DrawLog::DrawLog() {
    bytes_.reserve(size_t{1} << 20);
    ends_.reserve(1024);
}

bool DrawLog::sameSteps(const DrawLog& other, size_t n) const {
    if (n > steps() || n > other.steps()) return false;
    // Equal ends come first: they make bytesOf(n) the same in both logs, so the memcmp stays
    // inside both buffers.
    if (!std::equal(ends_.begin(), ends_.begin() + static_cast<std::ptrdiff_t>(n), other.ends_.begin())) return false;
    return std::memcmp(bytes_.data(), other.bytes_.data(), bytesOf(n)) == 0;
}

size_t DrawLog::commonSteps(const DrawLog& other) const {
    const size_t n = std::min(steps(), other.steps());
    size_t from = 0, same = 0;
    for (; same < n; ++same) {
        const size_t end = ends_[same];
        // Equal earlier ends mean both steps start at from. Ends 10, 25 against 10, 30 give at
        // most 1.
        if (end != other.ends_[same] || std::memcmp(bytes_.data() + from, other.bytes_.data() + from, end - from) != 0)
            break;
        from = end;
    }
    return same;
}

void DrawLog::assignSteps(const DrawLog& other, size_t n) {
    n = std::min(n, other.steps());
    bytes_.assign(other.bytes_.begin(), other.bytes_.begin() + static_cast<std::ptrdiff_t>(other.bytesOf(n)));
    ends_.assign(other.ends_.begin(), other.ends_.begin() + static_cast<std::ptrdiff_t>(n));
}

}  // namespace plat::desktop
