// The strict JSON reader on arbitrary text: it refuses or parses, and never crashes, overflows
// the stack or leaks. It reads as nlohmann's own parser does: a text it reads, nlohmann reads
// into the same document (each number of the same type, each member in the same place); a text
// it refuses for its grammar, nlohmann refuses too. Only a repeated member and deep nesting are
// refused by it alone, and text after a NUL byte, where nlohmann stops reading.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/data/Json.h"

namespace {
bool same(const plat::ordered_json& a, const plat::ordered_json& b) {
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_array()) {
        for (size_t i = 0; i < a.size(); ++i)
            if (!same(a[i], b[i])) return false;
        return true;
    }
    if (a.is_object()) {
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
            if (ia.key() != ib.key() || !same(ia.value(), ib.value())) return false;
        return true;
    }
    if (a.is_number_float()) {
        const double x = a.get<double>(), y = b.get<double>();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    return a == b;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto parsed = plat::Json::tryParse(text, &error);
    if (parsed) (void)parsed->dump();
    const auto theirs = plat::ordered_json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed) {
        if (theirs.is_discarded() || !same(*parsed, theirs)) std::abort();
    } else if (error.find("appears twice") == std::string::npos && error.find("nested deeper") == std::string::npos &&
               text.find('\0') == std::string_view::npos) {  // nlohmann's reading ends at a NUL byte
        if (!theirs.is_discarded()) std::abort();
    }
    return 0;
}
