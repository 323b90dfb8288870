#pragma once
// Rich-text markup: a tag is a '<', an optional '/', a letter, and the rest up to the next '>'
// with no other '<' inside (<color=green>, </color>, <b>, <sprite=0>); everything else is
// shown ("a < b" stays as it is). Characters are UTF-8 code points.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat::ui {

class RichText {
public:
    // The text without its tags.
    static std::string strip(std::string_view text);
    // The byte offset at which each shown character starts, in order.
    static void characterStarts(std::string_view text, bool richText, std::vector<uint32_t>& out);
    // Length in bytes of the tag starting at text[at], or 0 when no tag starts there.
    static size_t tagLength(std::string_view text, size_t at);
};

}  // namespace plat::ui
