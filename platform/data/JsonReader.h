#pragma once
// The strict JSON reader behind plat::Json: one pass over the text that builds the nlohmann
// document directly. It keeps the grammar of RFC 8259 as nlohmann's own parser reads it (a
// UTF-8 byte order mark at the start, UTF-8 checked inside strings, \u escapes with their
// surrogate pairs, whole numbers as unsigned or signed 64-bit values and a double when they do
// not fit, a number past the range of a double ("1e400") refused), and refuses more: an object
// that repeats a member, nesting deeper than maxDepth, and text after a NUL byte (where
// nlohmann's reading ends). Every refusal names the line and column.
//     nlohmann::ordered_json doc;
//     std::string why;
//     if (!JsonReader<nlohmann::ordered_json>::read(text, 64, doc, why)) report(why);
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {

template <class J>
class JsonReader {
public:
    // The document of text in out, or false with the reason ("... at line 3, column 7").
    static bool read(std::string_view text, int maxDepth, J& out, std::string& reason);

private:
    JsonReader(std::string_view text, int maxDepth);

    J value(int depth);
    J array(int depth);
    J object(int depth);
    J number();
    std::string string();
    // Appends the escape at p_ (after its backslash) to out.
    void escape(std::string& out);
    unsigned hex4();
    void skipSpace();
    void expectWord(std::string_view word);
    [[noreturn]] void fail(const char* at, const std::string& problem) const;
    std::string found(const char* at) const;

    const char* const begin_;
    const char* const end_;
    const char* p_;
    const int maxDepth_;
    // The items and members read of the open containers, innermost last.
    std::vector<J> items_;
    std::vector<std::pair<std::string, J>> members_;
};

}  // namespace plat
