/*
 * Scans markup by asking at each position whether a tag starts there; both stripping and character
 * counting skip what tagLength() reports, so they agree on what is shown.
 */
#include "platform/ui/RichText.h"

#include <cctype>

namespace plat::ui {
namespace {
// UTF-8 bytes after the first of a character have the form 10xxxxxx.
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

size_t RichText::tagLength(std::string_view text, size_t at) {
    if (at >= text.size() || text[at] != '<') return 0;
    size_t name = at + 1;
    if (name < text.size() && text[name] == '/') ++name;
    if (name >= text.size() || !std::isalpha(static_cast<unsigned char>(text[name]))) return 0;
    for (size_t i = name + 1; i < text.size(); ++i) {
        // A second '<' before any '>' makes the first one plain text.
        if (text[i] == '<') return 0;
        if (text[i] == '>') return i - at + 1;
    }
    return 0;
}

std::string RichText::strip(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (size_t tag = tagLength(text, i)) {
            i += tag;
            continue;
        }
        out.push_back(text[i++]);
    }
    return out;
}

// For "<b>é!</b>" with richText on, the offsets are 3 and 5, as é takes two bytes.
void RichText::characterStarts(std::string_view text, bool richText, std::vector<uint32_t>& out) {
    out.clear();
    for (size_t i = 0; i < text.size();) {
        if (richText) {
            if (size_t tag = tagLength(text, i)) {
                i += tag;
                continue;
            }
        }
        out.push_back(static_cast<uint32_t>(i));
        ++i;
        while (i < text.size() && continuation(text[i])) ++i;
    }
}

}  // namespace plat::ui
