/*
 * Parses a colour by first looking at the leading '#': without it the text is looked up in a fixed
 * table of names, with it the digits are read as channels scaled to 0..1. Malformed input gives an
 * empty optional, never a partly read colour.
 */
#include "platform/ui/HtmlColor.h"

#include <array>
#include <cctype>

namespace plat::ui {
namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Only a is lowercased, so b has to be lowercase already, as the names in kNames are.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

struct Named {
    std::string_view name;
    Color color;
};
// "green" is half intensity, so it differs from "#0F0", whose green channel is 1.
constexpr std::array<Named, 13> kNames{{
    {"white", {1, 1, 1, 1}},
    {"black", {0, 0, 0, 1}},
    {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"orange", {1, 0.647f, 0, 1}},
    {"purple", {0.5f, 0, 0.5f, 1}},
    {"clear", {0, 0, 0, 0}},
}};
}  // namespace

std::optional<Color> HtmlColor::parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text[0] != '#') {
        for (const auto& n : kNames)
            if (sameName(text, n.name)) return n.color;
        return std::nullopt;
    }
    std::string_view hex = text.substr(1);
    // Alpha starts at 1 and stays so for the forms without alpha digits.
    std::array<float, 4> channels{0, 0, 0, 1};
    if (hex.size() == 3 || hex.size() == 4) {
        for (size_t i = 0; i < hex.size(); ++i) {
            int d = hexDigit(hex[i]);
            if (d < 0) return std::nullopt;
            // Times 17 repeats the digit: 8 becomes 136, the same as "88", and f becomes 255.
            channels[i] = static_cast<float>(d * 17) / 255.f;
        }
    } else if (hex.size() == 6 || hex.size() == 8) {
        for (size_t i = 0; i < hex.size(); i += 2) {
            int hi = hexDigit(hex[i]), lo = hexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            // i / 2 maps a digit pair to its channel: the pair at 2 and 3 fills channel 1, and
            // "80" there gives 128 / 255.
            channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
        }
    } else {
        return std::nullopt;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace plat::ui
