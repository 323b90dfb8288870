/*
 * Formats a float as short decimal text.
 */
#include "core/NumberText.h"

#include <cmath>

std::string NumberText::plain(float value) {
    if (std::nearbyint(value) == value) return std::to_string(static_cast<long long>(value));
    std::string s = std::to_string(value);
    s.erase(s.find_last_not_of('0') + 1);
    // 0.0000001 prints as 0.000000 and trims to "0.", leaving the point.
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
