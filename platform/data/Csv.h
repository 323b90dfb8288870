#pragma once
// A small CSV splitter for the authoring importers: comma-separated fields, double quotes
// around fields that hold commas, quotes ("" inside) or line breaks; LF or CRLF line ends.
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class Csv {
public:
    using Row = std::vector<std::string>;

    // Every record of the text; blank lines are skipped. Throws DataError naming origin and the
    // line of an unterminated quote or of text after a closing quote.
    static std::vector<Row> parse(std::string_view text, const std::string& origin = "");
    // One line's fields (the same rules, without line breaks).
    static Row splitLine(std::string_view line, const std::string& origin = "");
};

}  // namespace plat
