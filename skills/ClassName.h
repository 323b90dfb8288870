#pragma once
// A class's own name as the compiler spells it, without its namespaces: the catalogue names
// each script, its base and its pool owner by their classes, never by a repeated string.
#include <string_view>

namespace Base {

class ClassName {
public:
    template <class T>
    static constexpr std::string_view of() {
        constexpr std::string_view full = __PRETTY_FUNCTION__;  // "... [with T = Base::X; ...]"
        constexpr size_t start = full.find("T = ") + 4;
        constexpr size_t end = full.find_first_of(";]", start);
        constexpr std::string_view qualified = full.substr(start, end - start);
        constexpr size_t colon = qualified.rfind("::");
        return colon == std::string_view::npos ? qualified : qualified.substr(colon + 2);
    }
};

}  // namespace Base
