#pragma once
// Colours written the way texts and tables write them: "#RGB", "#RGBA", "#RRGGBB",
// "#RRGGBBAA" (case-insensitive) or a name (white, black, red, green, blue, yellow, cyan,
// magenta, grey / gray, orange, purple, clear). Anything else is refused.
#include <optional>
#include <string_view>

#include "platform/core/Color.h"

namespace plat::ui {

class HtmlColor {
public:
    static std::optional<Color> parse(std::string_view text);
};

}  // namespace plat::ui
