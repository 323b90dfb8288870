#include "platform/data/JsonReader.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>

namespace plat {
namespace {

// Why the text was refused, carried out of the recursion to read().
struct Refusal {
    std::string reason;
};

// What a byte inside a string asks of the scan: most are copied as they stand.
enum Kind : unsigned char { kPlain, kQuote, kBackslash, kControl, kMultiByte };

constexpr auto kKinds = [] {
    std::array<Kind, 256> kinds{};
    for (int c = 0; c < 0x20; ++c) kinds[c] = kControl;
    kinds['"'] = kQuote;
    kinds['\\'] = kBackslash;
    for (int c = 0x80; c < 0x100; ++c) kinds[c] = kMultiByte;
    return kinds;
}();

// Eight bytes at once: none of them ends the run of plain bytes in a string (a quote, a
// backslash, a control character or the start of a UTF-8 sequence).
bool plainWord(const char* p) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u, kHigh = 0x8080808080808080u;
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    auto zeroByte = [](std::uint64_t x) { return (x - kOnes) & ~x & kHigh; };
    const std::uint64_t stops =
        (v & kHigh) | ((v - kOnes * 0x20) & ~v & kHigh) | zeroByte(v ^ (kOnes * '"')) | zeroByte(v ^ (kOnes * '\\'));
    return stops == 0;
}

// Eight spaces at once, as the indentation of a data file has them.
bool spaceWord(const char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v == 0x2020202020202020u;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the well-formed UTF-8 sequence at p (its first byte at least 0x80), or 0.
size_t utf8Length(const unsigned char* p, const unsigned char* end) {
    auto in = [&](size_t i, unsigned char lo, unsigned char hi) { return p + i < end && p[i] >= lo && p[i] <= hi; };
    const unsigned char c = p[0];
    if (c >= 0xC2 && c <= 0xDF) return in(1, 0x80, 0xBF) ? 2 : 0;
    if (c == 0xE0) return in(1, 0xA0, 0xBF) && in(2, 0x80, 0xBF) ? 3 : 0;
    if (c == 0xED) return in(1, 0x80, 0x9F) && in(2, 0x80, 0xBF) ? 3 : 0;  // no UTF-16 surrogates
    if (c >= 0xE1 && c <= 0xEF) return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) ? 3 : 0;
    if (c == 0xF0) return in(1, 0x90, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3) return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
    if (c == 0xF4) return in(1, 0x80, 0x8F) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
    return 0;  // a continuation byte, an overlong lead (C0, C1) or past U+10FFFF
}

void appendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Moves the members gathered for an object into it, in their order; their names are known to
// differ, so no search is made for a repeat. An ordered object's list is reserved once: a member
// (its name const) is copied, its value with it, each time the list grows.
template <class Member>
void fill(nlohmann::ordered_json::object_t& members, Member* first, Member* last) {
    auto& list = static_cast<nlohmann::ordered_json::object_t::Container&>(members);
    list.reserve(static_cast<size_t>(last - first));
    for (Member* m = first; m != last; ++m) list.emplace_back(std::move(m->first), std::move(m->second));
}
template <class Member>
void fill(nlohmann::json::object_t& members, Member* first, Member* last) {
    // At the end when names come in order, as many tables write them; a wrong hint costs a compare.
    for (Member* m = first; m != last; ++m)
        members.emplace_hint(members.end(), std::move(m->first), std::move(m->second));
}

}  // namespace

template <class J>
JsonReader<J>::JsonReader(std::string_view text, int maxDepth)
    : begin_(text.data()), end_(text.data() + text.size()), p_(text.data()), maxDepth_(maxDepth) {}

template <class J>
bool JsonReader<J>::read(std::string_view text, int maxDepth, J& out, std::string& reason) {
    JsonReader reader(text, maxDepth);
    try {
        // A byte order mark is allowed at the very start, and only a whole one.
        if (!text.empty() && static_cast<unsigned char>(text[0]) == 0xEF) {
            if (text.substr(0, 3) != "\xEF\xBB\xBF") reader.fail(reader.p_, "a broken byte order mark");
            reader.p_ += 3;
        }
        reader.skipSpace();
        J root = reader.value(0);
        reader.skipSpace();
        if (reader.p_ != reader.end_)
            reader.fail(reader.p_, "unexpected " + reader.found(reader.p_) + " after the value");
        out = std::move(root);
        return true;
    } catch (const Refusal& r) {
        reason = r.reason;
        return false;
    }
}

template <class J>
J JsonReader<J>::value(int depth) {
    if (p_ == end_) fail(p_, "unexpected end of the text, expected a value");
    switch (*p_) {
        case '{':
            return object(depth);
        case '[':
            return array(depth);
        case '"':
            return J(string());
        case 't':
            expectWord("true");
            return J(true);
        case 'f':
            expectWord("false");
            return J(false);
        case 'n':
            expectWord("null");
            return J(nullptr);
        default:
            if (*p_ == '-' || isDigit(*p_)) return number();
            fail(p_, "unexpected " + found(p_) + ", expected a value");
    }
}

template <class J>
J JsonReader<J>::array(int depth) {
    if (depth >= maxDepth_) fail(p_, "nested deeper than " + std::to_string(maxDepth_) + " levels");
    ++p_;
    J v(nlohmann::json::value_t::array);
    skipSpace();
    if (p_ != end_ && *p_ == ']') {
        ++p_;
        return v;
    }
    // The items gather above the enclosing containers' on one stack, and move into the array
    // once their count is known.
    const size_t base = items_.size();
    for (;;) {
        items_.push_back(value(depth + 1));
        skipSpace();
        if (p_ != end_ && *p_ == ',') {
            ++p_;
            skipSpace();
        } else if (p_ != end_ && *p_ == ']') {
            ++p_;
            break;
        } else {
            fail(p_, "unexpected " + found(p_) + ", expected ',' or ']'");
        }
    }
    auto& items = *v.template get_ptr<typename J::array_t*>();
    items.reserve(items_.size() - base);
    for (size_t i = base; i < items_.size(); ++i) items.push_back(std::move(items_[i]));
    items_.resize(base);
    return v;
}

template <class J>
J JsonReader<J>::object(int depth) {
    if (depth >= maxDepth_) fail(p_, "nested deeper than " + std::to_string(maxDepth_) + " levels");
    ++p_;
    J v(nlohmann::json::value_t::object);
    skipSpace();
    if (p_ != end_ && *p_ == '}') {
        ++p_;
        return v;
    }
    const size_t base = members_.size();
    for (;;) {
        if (p_ == end_ || *p_ != '"') fail(p_, "unexpected " + found(p_) + ", expected a member's name");
        const char* at = p_;
        std::string name = string();
        for (size_t i = base; i < members_.size(); ++i)
            if (members_[i].first == name) fail(at, "member \"" + name + "\" appears twice in one object");
        skipSpace();
        if (p_ == end_ || *p_ != ':') fail(p_, "unexpected " + found(p_) + ", expected ':'");
        ++p_;
        skipSpace();
        J member = value(depth + 1);
        members_.emplace_back(std::move(name), std::move(member));
        skipSpace();
        if (p_ != end_ && *p_ == ',') {
            ++p_;
            skipSpace();
        } else if (p_ != end_ && *p_ == '}') {
            ++p_;
            break;
        } else {
            fail(p_, "unexpected " + found(p_) + ", expected ',' or '}'");
        }
    }
    fill(*v.template get_ptr<typename J::object_t*>(), members_.data() + base, members_.data() + members_.size());
    members_.resize(base);
    return v;
}

template <class J>
J JsonReader<J>::number() {
    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    const char* start = p_;
    if (*p_ == '-') ++p_;
    if (p_ == end_ || !isDigit(*p_)) fail(p_, "unexpected " + found(p_) + " in a number, expected a digit");
    if (*p_ == '0') {
        ++p_;
    } else {
        while (p_ != end_ && isDigit(*p_)) ++p_;
    }
    bool whole = true;
    if (p_ != end_ && *p_ == '.') {
        whole = false;
        ++p_;
        if (p_ == end_ || !isDigit(*p_)) fail(p_, "unexpected " + found(p_) + " after '.', expected a digit");
        while (p_ != end_ && isDigit(*p_)) ++p_;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
        whole = false;
        ++p_;
        if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
        if (p_ == end_ || !isDigit(*p_)) fail(p_, "unexpected " + found(p_) + " in an exponent, expected a digit");
        while (p_ != end_ && isDigit(*p_)) ++p_;
    }
    // A whole number is unsigned, or signed when negative, while it fits in 64 bits; past that,
    // and with a fraction or an exponent, it is a double.
    if (whole) {
        if (*start == '-') {
            std::int64_t n = 0;
            if (std::from_chars(start, p_, n).ec == std::errc()) return J(n);
        } else {
            std::uint64_t n = 0;
            if (std::from_chars(start, p_, n).ec == std::errc()) return J(n);
        }
    }
    double d = 0;
    if (std::from_chars(start, p_, d).ec == std::errc()) return J(d);
    // Out of range: past the largest double it is refused; below the smallest it is what strtod
    // makes of it (zero or a denormal).
    const std::string digits(start, p_);
    d = std::strtod(digits.c_str(), nullptr);
    if (!std::isfinite(d)) fail(start, "number " + digits + " is out of range");
    return J(d);
}

template <class J>
std::string JsonReader<J>::string() {
    ++p_;  // the opening quote
    const char* run = p_;
    std::string out;
    for (;;) {
        const char* p = p_;  // a local, as in skipSpace()
        while (end_ - p >= 8 && plainWord(p)) p += 8;
        while (p != end_ && kKinds[static_cast<unsigned char>(*p)] == kPlain) ++p;
        p_ = p;
        if (p_ == end_) fail(p_, "unexpected end of the text in a string");
        switch (kKinds[static_cast<unsigned char>(*p_)]) {
            case kPlain:
                break;
            case kQuote:
                if (out.empty()) {  // no escape: the text as it stands
                    std::string plain(run, p_);
                    ++p_;
                    return plain;
                }
                out.append(run, p_);
                ++p_;
                return out;
            case kBackslash:
                out.append(run, p_);
                ++p_;
                escape(out);
                run = p_;
                break;
            case kControl: {
                char code[8];
                std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned>(static_cast<unsigned char>(*p_)));
                fail(p_, std::string("control character ") + code + " in a string, it must be escaped");
            }
            case kMultiByte: {
                const size_t n = utf8Length(reinterpret_cast<const unsigned char*>(p_),
                                            reinterpret_cast<const unsigned char*>(end_));
                if (n == 0) fail(p_, "a byte that is not UTF-8 in a string");
                p_ += n;
                break;
            }
        }
    }
}

template <class J>
void JsonReader<J>::escape(std::string& out) {
    if (p_ == end_) fail(p_, "unexpected end of the text in a string");
    const char c = *p_++;
    switch (c) {
        case '"':
        case '\\':
        case '/':
            out += c;
            return;
        case 'b':
            out += '\b';
            return;
        case 'f':
            out += '\f';
            return;
        case 'n':
            out += '\n';
            return;
        case 'r':
            out += '\r';
            return;
        case 't':
            out += '\t';
            return;
        case 'u':
            break;
        default:
            fail(p_ - 1, "unexpected " + found(p_ - 1) + " after a backslash in a string");
    }
    const char* at = p_ - 2;
    unsigned cp = hex4();
    if (cp >= 0xDC00 && cp <= 0xDFFF) fail(at, "a low surrogate \\u escape without a high one before it");
    if (cp >= 0xD800 && cp <= 0xDBFF) {
        // A high surrogate is one half of a pair: a low one must follow at once.
        if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') fail(at, "a high surrogate \\u escape without a low one");
        p_ += 2;
        const unsigned low = hex4();
        if (low < 0xDC00 || low > 0xDFFF) fail(at, "a high surrogate \\u escape without a low one");
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    }
    appendUtf8(out, cp);
}

template <class J>
unsigned JsonReader<J>::hex4() {
    unsigned v = 0;
    for (int i = 0; i < 4; ++i, ++p_) {
        if (p_ == end_) fail(p_, "unexpected end of the text in a \\u escape");
        const char c = *p_;
        unsigned d;
        if (isDigit(c))
            d = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            d = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            d = static_cast<unsigned>(c - 'A' + 10);
        else
            fail(p_, "unexpected " + found(p_) + " in a \\u escape, expected a hexadecimal digit");
        v = v * 16 + d;
    }
    return v;
}

template <class J>
void JsonReader<J>::skipSpace() {
    // The position in a local: a char read through p_ could otherwise alias p_ itself, and every
    // step would go through memory.
    const char* p = p_;
    while (p != end_) {
        const char c = *p;
        if (static_cast<unsigned char>(c) > ' ') break;  // most calls end here
        if (c == ' ' || c == '\t' || c == '\r') {
            ++p;
        } else if (c == '\n') {
            ++p;
            while (end_ - p >= 8 && spaceWord(p)) p += 8;  // the next line's indentation
        } else {
            break;
        }
    }
    p_ = p;
}

template <class J>
void JsonReader<J>::expectWord(std::string_view word) {
    if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
        fail(p_, "invalid literal, expected \"" + std::string(word) + "\"");
    p_ += word.size();
}

template <class J>
void JsonReader<J>::fail(const char* at, const std::string& problem) const {
    // Lines and columns count from 1; a column counts bytes.
    int line = 1;
    const char* lineStart = begin_;
    for (const char* q = begin_; q < at; ++q)
        if (*q == '\n') {
            ++line;
            lineStart = q + 1;
        }
    throw Refusal{problem + " at line " + std::to_string(line) + ", column " + std::to_string(at - lineStart + 1)};
}

template <class J>
std::string JsonReader<J>::found(const char* at) const {
    if (at == end_) return "end of the text";
    const auto c = static_cast<unsigned char>(*at);
    if (c > 0x20 && c < 0x7F) return std::string("'") + *at + "'";
    char code[16];
    std::snprintf(code, sizeof code, "byte 0x%02X", static_cast<unsigned>(c));
    return code;
}

template class JsonReader<nlohmann::ordered_json>;
template class JsonReader<nlohmann::json>;

}  // namespace plat
